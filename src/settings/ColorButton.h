#pragma once

#include "settings/Settings.h"

#include <QPushButton>

namespace fb {

// A caption-less button that shows and holds one colour of the options as its background.
class ColorButton : public QPushButton
{
public:
    explicit ColorButton(QWidget *parent = nullptr);

    ColorRef Color() const { return m_color; }
    void SetColor(ColorRef color);

private:
    ColorRef m_color = 0;
};

} // namespace fb
