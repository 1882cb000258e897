#pragma once

#include "settings/OptionPage.h"

#include <array>

class QCheckBox;
class QComboBox;

namespace fb {

class ColorButton;

// The page of the stop-name display's colours and font.
class ChimeiPage : public OptionPage
{
public:
    ChimeiPage(OptionContext &context, QWidget *parent);
    void refresh() override;

    std::array<ColorButton *, 2> Command9 {};
    QComboBox *Combo3 = nullptr;
    QCheckBox *Check4 = nullptr;

    void Command9_Click(int index);
};

} // namespace fb
