#include "SharedLookButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace fb {

SharedLookButton::SharedLookButton(const QString &text, QPushButton &look, QWidget *parent)
    : QPushButton(text, parent)
    , m_look(look)
{ }

void SharedLookButton::paintEvent(QPaintEvent *)
{
    // This button's state, text and font, the look's rules.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    m_look.style()->drawControl(QStyle::CE_PushButton, &option, &painter, &m_look);
}

bool SharedLookButton::hitButton(const QPoint &pos) const
{
    // Inside the look's margins, as a button with the sheet of its own.
    QStyleOptionButton option;
    initStyleOption(&option);
    return m_look.style()
        ->subElementRect(QStyle::SE_PushButtonBevel, &option, &m_look)
        .contains(pos);
}

} // namespace fb
