#pragma once

#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "platform/Waiter.h"
#include "route/BoardView.h"
#include "route/DataIo.h"
#include "route/PanelView.h"
#include "route/RouteState.h"
#include "route/SoundPlayer.h"
#include "route/Tape.h"
#include "route/TicketPreview.h"
#include "settings/Settings.h"

#include <cstdint>
#include <string>

namespace fb {

struct RouteOperationDeps
{
    Settings &settings;
    DataIo &dataIo;
    RouteState &route;
    BoardView &board;
    PanelView &panel;
    SoundPlayer &sound;
    Tape &tape;
    TicketPreview &preview;
    MsgBox &msgBox;
    Waiter &waiter;
    const Clock &clock;
    std::string appTitle;
};

// The operation of the route that the control panel drives: route setting, the board refresh,
// stepping between stops and blanking the board.
class RouteOperation
{
public:
    explicit RouteOperation(RouteOperationDeps deps);

    // Route setting: 0 from the list panel, 1 from the keypad panel.
    void Command1_Click(int16_t index);
    // The board refresh for fare-table row stop; throws AppError.
    void DispData(int16_t stop);
    // Stepping: 0 back, 1 forward.
    void Command2_Click(int16_t index);
    // Display clear, acting on the box's new value.
    void Check1_Click(bool checked);

    const std::string &RouteSetDate() const { return m_routeSetDate; }

private:
    // Every message of the operation: the text alone, OK, no icon, the application's title.
    void showMessage(const std::string &text);
    // A refresh whose error is shown instead of ending the program.
    void refreshShowingErrors(int16_t stop);
    void playStepSound(int16_t row);
    void loadFareFile(const std::string &path);

    RouteOperationDeps m_deps;
    std::string m_routeSetDate;
};

} // namespace fb
