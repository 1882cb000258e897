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
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    // Whether the last route setting took its fare data file: the route is set.
    bool RouteTaken() const { return m_routeTaken; }

    // Called when the outermost route setting, refresh, step or display clear returns, once it
    // has touched the board (a step at either end does not).
    // Returns the number that RemoveBoardChanged takes.
    int AddBoardChanged(std::function<void()> listener);
    void RemoveBoardChanged(int id);

private:
    // Marks an operation as running for as long as it lives.
    class Running
    {
    public:
        explicit Running(RouteOperation &operation, bool touchesBoard);
        ~Running();
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;

    private:
        RouteOperation &m_operation;
    };

    // Every message of the operation: the text alone, OK, no icon, the application's title.
    void showMessage(const std::string &text);
    // A refresh whose error is shown instead of ending the program.
    void refreshShowingErrors(int16_t stop);
    void playStepSound(int16_t row);
    void loadFareFile(const std::string &path);

    RouteOperationDeps m_deps;
    std::string m_routeSetDate;
    bool m_routeTaken = false;
    std::vector<std::pair<int, std::function<void()>>> m_boardChanged;
    int m_lastListener = 0;
    int m_depth = 0;
    bool m_touched = false;
};

} // namespace fb
