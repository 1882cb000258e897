/*
 * Draws a push button in two steps, the style's empty button first and the wrapped caption over
 * it. Measuring and painting use the same padding and wrap flags, so the height asked for suits
 * the lines drawn.
 */
#include "WrapPushButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace fb {

WrapPushButton::WrapPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapPushButton::heightForWidth(int width) const
{
    // A button 83 wide wraps its text at 75. The lower limit of 1 covers widths of 8 and less, and
    // 10000 leaves the height open.
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - 2 * Padding), 10000),
                                               Qt::TextWordWrap | Qt::AlignCenter, text());
    return r.height() + 2 * Padding + 2;
}

QSize WrapPushButton::sizeHint() const
{
    const int width = fontMetrics().horizontalAdvance(text()) + 2 * Padding + 8;
    return {width, heightForWidth(width)};
}

QSize WrapPushButton::minimumSizeHint() const
{
    // The height is that of the unwrapped caption, so the narrow minimum width does not demand a
    // tall button.
    return {fontMetrics().horizontalAdvance(QStringLiteral("MMMM")),
            heightForWidth(sizeHint().width())};
}

void WrapPushButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Otherwise the style would draw the caption on one line beneath the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = rect().adjusted(Padding, Padding, -Padding, -Padding);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::TextWordWrap | Qt::AlignCenter, text());
}

} // namespace fb
