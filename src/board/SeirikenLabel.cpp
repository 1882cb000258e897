/*
 * Paints the caption itself only when DrawnCaption() changes it, and otherwise leaves the work to
 * QLabel.
 */
#include "SeirikenLabel.h"

#include "board/SeirikenNumbers.h"

#include <QPainter>

namespace fb {

SeirikenLabel::SeirikenLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{ }

QString SeirikenLabel::DrawnText() const
{
    return QString::fromStdString(DrawnCaption(text().toStdString()));
}

void SeirikenLabel::paintEvent(QPaintEvent *event)
{
    const QString drawn = DrawnText();
    if (drawn == text()) {
        QLabel::paintEvent(event);
        return;
    }
    // Font, colour, rectangle and alignment come from the label, while text() keeps the full-width
    // caption.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment()), drawn);
}

} // namespace fb
