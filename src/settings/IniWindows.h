#pragma once

#include "settings/IniImage.h"

#include <cstdint>
#include <string>

namespace fb {

// What the settings file's save and load need of the board, the control panel and the options
// dialog. The real windows implement it; tests use a recording fake.
class IniWindows
{
public:
    virtual ~IniWindows() = default;

    // Degit(i), i 1..40
    virtual DegitInfo GetDegitInfo(int i) const = 0;
    virtual void SetDegitInfo(int i, const DegitInfo &info) = 0; // ZeroMode, Shift, FillZero
    virtual void SetDegitColors(int i, ColorRef back, ColorRef unlit, ColorRef lit) = 0;
    virtual void SetDegitBlank(int i) = 0; // Value = " "
    virtual void SetTimeDegitColors(int i, ColorRef back, ColorRef unlit, ColorRef lit) = 0; // 0..1
    virtual void SetChimeiColors(ColorRef back, ColorRef fore) = 0;

    // Option4_Click for the backlight state selected on the control panel.
    virtual void ApplyBacklight() = 0;
    virtual void SetSampleDigitColors(ColorRef back, ColorRef unlit, ColorRef lit) = 0; // M_Degit1
    virtual bool SetPlgin(const std::string &path) = 0;
    // The options dialog re-reads its controls from Settings, as if the user had changed them.
    virtual void OptionsChanged() = 0;

    virtual CtrlDataInfo GetCtrlDataInfo() const = 0;
    virtual void SetPanelPosition(int32_t left, int32_t top) = 0;
    virtual void SetScrollSpeed(int16_t value) = 0; // HScroll1(0)
    virtual void SetScrollWait(int16_t value) = 0; // HScroll1(1)
    virtual void SetHiddenEntryPanel(int16_t index) = 0;
    virtual void SetPreviewOpen(int16_t check) = 0;
    virtual void SetLateNight(int16_t check) = 0;
    virtual void SendEntryPanelToBack(int16_t index) = 0;

    virtual FormInfo GetFormInfo() const = 0;
    virtual void SetFormInfo(const FormInfo &info) = 0;

    virtual void SetProp() = 0;
};

} // namespace fb
