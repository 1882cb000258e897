/*
 * Carries the stored options over to the board's ticket numbers, digits, clock and stop name, then
 * has the panel apply its selected backlight.
 */
#include "BoardOptions.h"

#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "panel/frmCtl.h"
#include "settings/Settings.h"

#include <QLabel>

namespace fb {

namespace {

void colorDigit(M_Degit *degit, const Settings &s)
{
    degit->SetBackColor(s.DigitBackColor);
    degit->SetBaseForeColor(s.DigitUnlitColor);
    degit->SetDegitForeColor(s.DigitLitColor);
}

} // namespace

void SetProp(const Settings &settings, Form1 &board, frmCtl &panel)
{
    board.SetTicketNumbersVisible(settings.AutoTicketNumbers != 0);
    board.SeirikenNumSet(settings.TicketNumberStyle, settings.TicketNumberZeroPad);
    const int16_t state = panel.SelectedBacklight();
    // Each backlight state has its own ticket-number colour; a state outside the stored range
    // throws here.
    board.SetTicketNumberColor(settings.TicketNumberColor.at(static_cast<size_t>(state)));
    // Entry 0 is the board's hidden spare and is not coloured.
    for (int n = 1; n <= 40; ++n)
        colorDigit(board.Degit[static_cast<size_t>(n)], settings);
    for (M_Degit *clock : board.TimeDegit)
        colorDigit(clock, settings);
    board.ChimeiCtl->SetBackColor(settings.ChimeiBackColor);
    board.ChimeiCtl->SetForeColor(settings.ChimeiForeColor);
    board.ChimeiCtl->SetFontMode(settings.ChimeiFontMode);
    board.ChimeiCtl->SetFontBold(settings.ChimeiBold == 1);
    // The selected state is run through the panel's own click handler again, as if the operator
    // had chosen it.
    panel.Option4_Click(state);
}

} // namespace fb
