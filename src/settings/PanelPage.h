/*
 * Declares the settings page whose constructor creates the controls below and binds them to the
 * context's settings, and whose refresh() must be called to show those settings.
 */
#pragma once

#include "settings/OptionPage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace fb {

class ColorButton;

// The page of the panel pictures and the ticket-number labels.
class PanelPage : public OptionPage
{
public:
    PanelPage(OptionContext &context, QWidget *parent);
    void refresh() override;

    QCheckBox *Check1 = nullptr;
    QGroupBox *Frame3 = nullptr;
    // Index 0 is backlight OFF, 1 is ON1 and 2 is ON2, as in Frame6, txtSelectPanel and Command6.
    std::array<ColorButton *, 3> Command5 {};
    QComboBox *Combo2 = nullptr;
    QCheckBox *Check2 = nullptr;
    QGroupBox *Frame4 = nullptr;
    // Not in state order beyond the first two; see the index tables in PanelPage.cpp.
    std::array<QRadioButton *, 8> Option3 {};
    std::array<QGroupBox *, 3> Frame6 {};
    std::array<QLineEdit *, 3> txtSelectPanel {};
    std::array<QPushButton *, 3> Command6 {};

    void Command5_Click(int index);
    void Command6_Click(int index);
    void applyRules();

private:
    void AddComboItem();
    QWidget *buildTicketFrame();
    QWidget *buildPanelFrame();
    ChoiceButtons assignChoice() const;
    ChoiceButtons sourceChoice(int state) const;
};

} // namespace fb
