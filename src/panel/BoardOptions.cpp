/*
 * Copies the look options from the settings to the board's displays, then selects the current
 * backlight again so that the panel picture follows the settings too.
 */
#include "BoardOptions.h"

#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "panel/frmCtl.h"
#include "settings/Settings.h"

#include <QLabel>

namespace fb {

void SetProp(const Settings &settings, Form1 &board, frmCtl &panel)
{
    board.SetTicketNumbersVisible(settings.AutoTicketNumbers != 0);
    board.SeirikenNumSet(settings.TicketNumberStyle, settings.TicketNumberZeroPad);
    const int16_t state = panel.SelectedBacklight();
    board.SetTicketNumberColor(settings.TicketNumberColor.at(static_cast<size_t>(state)));
    // Fare digits are addressed from 1 to 40; element 0 is left alone.
    for (int n = 1; n <= 40; ++n)
        board.Degit[static_cast<size_t>(n)]->SetColors(
            settings.DigitBackColor, settings.DigitUnlitColor, settings.DigitLitColor);
    for (M_Degit *clock : board.TimeDegit)
        clock->SetColors(settings.DigitBackColor, settings.DigitUnlitColor, settings.DigitLitColor);
    board.ChimeiCtl->SetBackColor(settings.ChimeiBackColor);
    board.ChimeiCtl->SetForeColor(settings.ChimeiForeColor);
    board.ChimeiCtl->SetFontMode(settings.ChimeiFontMode);
    board.ChimeiCtl->SetFontBold(settings.ChimeiBold == 1);
    // The handler is called directly, since the selection itself has not changed. It also sets the
    // ticket-number colour again, from its own settings and for the same state.
    panel.Option4_Click(state);
}

} // namespace fb
