#pragma once

#include "remote/BoardState.h"
#include "remote/RemoteCommand.h"

#include <functional>
#include <optional>
#include <string>

namespace fb {

// How a command went: the error to report (a refusal or the text of a message box that was
// held back), and the state of the board once it was done.
struct RemoteOutcome
{
    std::optional<std::string> error;
    std::optional<BoardState> state;
};

// What the control channel drives: the panel, the board and their state.
class RemoteService
{
public:
    virtual ~RemoteService() = default;
    // Runs command in its turn among the operator's actions; done gets the outcome once the
    // command and its refresh have finished.
    virtual void Submit(const RemoteCommand &command,
                        std::function<void(const RemoteOutcome &)> done)
        = 0;
    virtual BoardState State() const = 0;
};

} // namespace fb
