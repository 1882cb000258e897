#pragma once

#include "remote/BoardState.h"
#include "remote/RemoteCommand.h"

#include <functional>
#include <optional>
#include <string>

namespace fb {

// How a command went: the error to report (a refusal or the text of a message box that was
// held back), the title of the dialog that kept the panel busy, and the state of the board once
// it was done.
struct RemoteOutcome
{
    std::optional<std::string> error;
    std::optional<std::string> dialog;
    std::optional<BoardState> state;
};

// A command handed to the service, and where its outcome goes.
struct RemoteJob
{
    RemoteCommand command;
    // False once the client no longer waits for the outcome: a command that has not had its
    // turn yet is then dropped.
    std::function<bool()> wanted;
    // Called once: when the command has run, or at once when the panel cannot take it now.
    std::function<void(const RemoteOutcome &)> done;
};

// What the control channel drives: the panel, the board and their state.
class RemoteService
{
public:
    virtual ~RemoteService() = default;
    // Runs the job's command in its turn among the operator's actions; its outcome comes once
    // the command and its refresh have finished.
    virtual void Submit(RemoteJob job) = 0;
    // What the board shows now, whatever is running.
    virtual BoardState State() const = 0;
};

} // namespace fb
