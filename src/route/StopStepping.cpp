/*
 * Moves the current stop by one row, or blanks and restores the board. A step changes CurStop
 * first, then plays the sound and refreshes for the new row, so both see the same stop. Clearing
 * the display disables the stepping controls as well, and unchecking refreshes the row that
 * CurStop still names.
 */
#include "RouteOperation.h"

namespace fb {

void RouteOperation::Command2_Click(int16_t index)
{
    const Running running(*this, false);
    RouteState &route = m_deps.route;
    if (index == 0) {
        if (route.CurStop <= 0)
            return;
        --route.CurStop;
    } else {
        // CurStop is 0-based, so with 10 stops it ends at 9. The second bound keeps the row inside
        // the table when StopCount is larger than the table.
        if (route.CurStop >= route.StopCount - 1 || route.CurStop >= DataIo::RowCount - 1)
            return;
        ++route.CurStop;
    }
    const int16_t row = static_cast<int16_t>(route.CurStop + 1);
    playStepSound(row);
    refreshShowingErrors(row);
}

void RouteOperation::playStepSound(int16_t row)
{
    const Settings &s = m_deps.settings;
    std::string path;
    if (s.StepSoundByColumn == 1) {
        // The setting is 0-based and the cell columns are 1-based; a setting of -1 gives column 0
        // and the step stays silent.
        const int column = s.StepSoundColumn + 1;
        if (column < 1 || column > 150)
            return;
        const int16_t v = m_deps.dataIo.Row(row).Cell(column);
        if (v < 1 || v > 3)
            return;
        // Cell values 1 to 3 select sounds 8 to 10; other values returned above without a sound.
        path = s.SelectSound[static_cast<size_t>(7 + v)];
    } else {
        path = s.SelectSound[7];
    }
    m_deps.sound.PlaySnd(path, "S2", s.StepSoundSync == 1 ? -1 : 0, 0);
}

void RouteOperation::Check1_Click(bool checked)
{
    const Running running(*this, true);
    BoardView &board = m_deps.board;
    PanelView &panel = m_deps.panel;
    if (checked) {
        board.SetChimei("");
        for (int16_t i = 1; i <= 40; ++i)
            board.ResetDegit(i, false);
        board.SetClockTimerEnabled(false);
        board.SetTimeDegitValue(0, std::string());
        board.SetTimeDegitValue(1, std::string());
        for (PanelControls group : {PanelControls::EntryPanels, PanelControls::Stepping,
                                    PanelControls::TapeGroup, PanelControls::Frame6})
            panel.SetControlsEnabled(group, false);
        return;
    }
    for (PanelControls group :
         {PanelControls::EntryPanels, PanelControls::Stepping, PanelControls::Frame6})
        panel.SetControlsEnabled(group, true);
    if (board.ClockVisible())
        board.SetClockTimerEnabled(true);
    // Left out of the loop above because this group comes back only when speech is available.
    panel.SetControlsEnabled(PanelControls::TapeGroup, m_deps.tape.TtsAvailable());
    refreshShowingErrors(static_cast<int16_t>(m_deps.route.CurStop + 1));
}

} // namespace fb
