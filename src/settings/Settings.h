#pragma once

#include "base/ColorRef.h"

#include <array>
#include <cstdint>
#include <string>

namespace fb {

// An information digit option: a check box, the slot list index and, for the data column,
// the column list index.
struct InfoDigitOption
{
    int16_t Check = 0; // 0 off, 1 on
    int16_t Slot = 0; // slot index: Degit(Slot + 1)
    int16_t Column = 0; // data column index (data column option only): Cells[Column + 1]
};

// Every option value. The options dialog mirrors this object both ways; every consumer reads
// it at the moment it needs a value. The initial values are the dialog's design state; the
// board model's set-up and the dialog's load then set the start-up defaults.
struct Settings
{
    std::string FareDataDir;
    std::string TapeDataDir;

    int16_t AutoTicketNumbers = 0; // the board model's set-up turns it on
    std::array<ColorRef, 3> TicketNumberColor {0x00008000, 0x0000C000, 0x00C0FFC0};
    int16_t TicketNumberStyle = 0;
    int16_t TicketNumberZeroPad = 0;
    int16_t PanelAssignMode = 0; // choice: 0 automatic, 1 individual
    std::array<int16_t, 3> PanelSource {0, 0, 0}; // choice per state: 0 built-in, 1 user picture
    std::array<std::string, 3> UserPanelFile;

    ColorRef DigitBackColor = 0x00808080;
    ColorRef DigitUnlitColor = 0x00969696;
    ColorRef DigitLitColor = 0x0072D2F8;
    InfoDigitOption InfoStopOrder;
    int16_t InfoCountFromZero = 0;
    InfoDigitOption InfoTicketNo;
    InfoDigitOption InfoRouteNo;
    InfoDigitOption InfoDataColumn;

    ColorRef ChimeiBackColor = 0x00808080;
    ColorRef ChimeiForeColor = 0x0000FFFF;
    int16_t ChimeiFontMode = -1; // list index, -1 nothing selected
    int16_t ChimeiBold = 0;

    // 0 route setting, 1 keys and route lists, 3 pre-broadcast (always), 4..6 pre-broadcast by
    // flag 1..3, 7 step (always), 8..10 step by column value 1..3. Index 2 is unused.
    std::array<std::string, 11> SelectSound;
    int16_t StepSoundByColumn = 0; // choice: 0 always, 1 by data column
    int16_t StepSoundColumn = 0; // column index: Cells[StepSoundColumn + 1]
    int16_t StepSoundSync = 0; // choice: 1 synchronous, 0 asynchronous
    int16_t PreBroadcastByFlag = 0; // choice: 0 always, 1 by tape flag
    int16_t PreBroadcastSync = 1; // choice: 1 synchronous, 0 asynchronous

    int16_t UseTicketPreview = 0;
    std::string TicketPluginFile;
    int16_t TicketDateMode = 0; // choice: 0 system date, 1 kept from route setting, 2 fixed
    std::string TicketFixedDate; // "yyyy/mm/dd", today at start-up
};

} // namespace fb
