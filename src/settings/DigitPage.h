#pragma once

#include "settings/OptionPage.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;

namespace fb {

class ColorButton;

// The page of the digit colours, the sample digits and the information digits.
class DigitPage : public OptionPage
{
public:
    DigitPage(OptionContext &context, QWidget *parent);
    void refresh() override;

    std::array<QGroupBox *, 2> Frame5 {};
    std::array<ColorButton *, 3> Command8 {};
    QWidget *SampleDigitHost = nullptr;
    std::array<QCheckBox *, 5> Check3 {};
    std::array<QComboBox *, 5> Combo4 {};

    // Called after every digit colour picker and every refresh.
    std::function<void()> samplesChanged;

    void Command8_Click(int index);
    void applyRules();

private:
    QWidget *buildColourFrame();
    QWidget *buildInfoFrame();
    void notifySamples();
};

} // namespace fb
