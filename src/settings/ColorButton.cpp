/*
 * Holds a colour value together with the style sheet that paints it; SetColor replaces both, so
 * the background shown matches what Color() returns.
 */
#include "ColorButton.h"

#include "platform/QtColor.h"

namespace fb {

ColorButton::ColorButton(QWidget *parent)
    : QPushButton(parent)
{
    setFixedSize(41, 21);
    SetColor(0);
}

void ColorButton::SetColor(ColorRef color)
{
    m_color = color;
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px outset #808080; }"
                                 "QPushButton:pressed { border-style: inset; }")
                      .arg(toQColor(m_color).name()));
}

} // namespace fb
