#pragma once

#include <string>

namespace fb {

// Groups of control panel controls that the operation enables and disables.
enum class PanelControls {
    EntryPanels, // Frame1(0) and Frame1(1)
    Stepping, // Command2(0) "データ戻し" and Command2(1) "データ送り"
    DisplayClear, // Check1 "表示消去"
    TapeGroup, // grpM_Tape
    TapeButtons, // cmdTapeNext, cmdTapeBack, cmdTapeStop, cmdTapeSet
    Frame6, // the late-night box and the two scroll sliders
};

// What the route operation and the tape read from and do to the control panel.
class PanelView
{
public:
    virtual ~PanelView() = default;
    // The selected items of List2(0..4) joined; a list with no selection adds nothing.
    virtual std::string SelectedRouteDigits() const = 0;
    // The selected items of List3(0..2) joined.
    virtual std::string SelectedSectionDigits() const = 0;
    // The captions of the keypad's route display Label2(0) and section display Label2(2).
    virtual std::string KeypadRouteText() const = 0;
    virtual std::string KeypadSectionText() const = 0;
    // Check2 "深夜料金".
    virtual bool LateNightChecked() const = 0;
    virtual void SetControlsEnabled(PanelControls which, bool enabled) = 0;
    // The caption of grpM_Tape.
    virtual void SetTapeGroupCaption(const std::string &caption) = 0;
};

} // namespace fb
