#pragma once

#include "settings/Settings.h"

#include <array>
#include <cstdint>

namespace fb {

// The control panel's state as the settings file keeps it. Positions are in twips.
struct CtrlDataInfo
{
    int16_t HiddenEntryPanel = 0; // the route-entry panel last sent to the back
    int32_t ScrollSpeed = 1;
    int32_t ScrollWait = 0;
    int16_t LateNightFare = 0;
    int16_t PreviewOpen = 0;
    int32_t PanelLeft = 0;
    int32_t PanelTop = 0;
};

// The board window's position in twips.
struct FormInfo
{
    int32_t BoardLeft = 0;
    int32_t BoardTop = 0;
};

// The three attributes of one fare digit display that only the settings file keeps.
struct DegitInfo
{
    int16_t Shift = 0;
    int16_t ZeroMode = 0;
    int16_t FillZero = 0;
};

constexpr int DegitInfoCount = 40;

// Everything the settings file holds, with texts as UTF-8. Degits[i - 1] belongs to Degit(i).
struct IniImage
{
    Settings Options;
    CtrlDataInfo Ctrl;
    FormInfo Form;
    CustColors Colors {};
    int16_t DegitCount = DegitInfoCount; // as stored; reading ignores it
    std::array<DegitInfo, DegitInfoCount> Degits {};
};

} // namespace fb
