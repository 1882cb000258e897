#pragma once

#include "remote/ActionRunner.h"
#include "remote/ModalWatch.h"
#include "remote/RemotePlayer.h"
#include "remote/RemoteService.h"
#include "route/OperatorAction.h"

#include <memory>
#include <vector>

class QAbstractButton;

namespace fb {

class DataIo;
class Form1;
class MessageCapture;
class frmCtl;
class mdlM_Tape;
struct RouteState;

// The control channel's commands done by the control panel's own buttons, so that board,
// sounds, speech, preview and saved state follow exactly as from the operator's hand. While a
// modal dialog keeps the panel from the operator, commands are answered "busy" at once.
class PanelRemote : public RemoteService
{
public:
    struct Parts
    {
        frmCtl &panel;
        Form1 &board;
        const RouteState &route;
        const DataIo &dataIo;
        const mdlM_Tape &tape;
        MessageCapture &messages;
        ActionRunner &runner;
        RemotePlayer *player = nullptr; // none: "play" is refused
    };
    explicit PanelRemote(Parts parts);

    void Submit(RemoteJob job) override;
    void SetPlayer(RemotePlayer *player) { m_parts.player = player; }
    BoardState State() const override;
    // The commands handed in that wait for their turn.
    size_t Waiting() const { return m_waiting.size(); }

    // Does command now: the refusal or the messages held back, or none when it went well.
    std::optional<std::string> Execute(const RemoteCommand &command);

private:
    // The job's turn in the panel's queue: run, dropped when its client has gone, or refused as
    // busy; nothing when it was answered while it waited.
    void takeTurn(const std::shared_ptr<RemoteJob> &job);
    // The trip player's commands, which need no turn of the panel: answered at once.
    RemoteOutcome player(const RemoteCommand &command);
    // A dialog has opened over the panel: what waits is answered busy and will not run.
    void answerWaitingBusy();
    // Does actions one after another through the panel's handlers, unless one of their
    // controls is disabled; the messages they would show come back instead.
    std::optional<std::string> perform(const std::vector<OperatorAction> &actions);
    // Turns the box as action says when it is not already so; refused when it is disabled.
    std::optional<std::string> setBox(const OperatorAction &action, const QAbstractButton &box);
    // "系統", the route's digits, "区間", the section's digits, and the keypad's "リセット".
    static std::vector<OperatorAction> routeTyping(const RemoteCommand &command);

    Parts m_parts;
    ModalWatch m_modal;
    std::vector<std::shared_ptr<RemoteJob>> m_waiting; // in the panel's queue, not yet answered
    // Held by the commands waiting for their turn, to learn whether this is still there.
    std::shared_ptr<const char> m_alive = std::make_shared<const char>();
};

} // namespace fb
