/*
 * Turns remote commands into the panel's own operator actions and answers each job through its
 * done callback. Submit answers player commands and a blocked panel straight away; other jobs go
 * into m_waiting and to the runner, whose turn comes back through takeTurn to Execute. Whichever
 * takes a job out of m_waiting first, its turn or an opening dialog, is the one that answers it.
 * Execute maps the verb to actions, perform works the controls, and a success carries a fresh
 * State.
 */
#include "PanelRemote.h"

#include "base/Text.h"
#include "board/Form1.h"
#include "controls/DegitText.h"
#include "controls/M_Degit.h"
#include "panel/frmCtl.h"
#include "platform/MessageCapture.h"
#include "route/DataIo.h"
#include "route/RouteState.h"
#include "sound/mdlM_Tape.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace fb {

namespace {

const char *const Disabled = "disabled";
// The panel cannot take a command now: a modal dialog is open over it.
const char *const Busy = "busy";

// The keypad's keys besides the digits.
constexpr int RouteKey = 10;
constexpr int SectionKey = 11;

} // namespace

PanelRemote::PanelRemote(Parts parts)
    : m_parts(parts)
    , m_modal(parts.panel, [this] { answerWaitingBusy(); })
{ }

void PanelRemote::Submit(RemoteJob job)
{
    using Verb = RemoteCommand::Verb;
    const Verb verb = job.command.verb;
    // Pause and Resume come before the dialog check, so they work even while a dialog blocks the
    // panel; Play comes after it and is refused then.
    if (verb == Verb::Pause || verb == Verb::Resume) {
        job.done(player(job.command));
        return;
    }
    if (const std::optional<std::string> dialog = m_modal.Blocking()) {
        job.done({std::string(Busy), dialog, std::nullopt});
        return;
    }
    if (verb == Verb::Play) {
        // Its moves take their turns among the operator's; the answer does not wait for them.
        job.done(player(job.command));
        return;
    }
    auto waiting = std::make_shared<RemoteJob>(std::move(job));
    // Listed before it is posted: the runner may run the action at once, and takeTurn ignores a
    // job that is not in the list.
    m_waiting.push_back(waiting);
    // The channel may be closed while the command waits in the panel's queue.
    m_parts.runner.Post([this, alive = std::weak_ptr<const char>(m_alive), waiting] {
        if (!alive.expired())
            takeTurn(waiting);
    });
}

void PanelRemote::takeTurn(const std::shared_ptr<RemoteJob> &job)
{
    const auto at = std::find(m_waiting.begin(), m_waiting.end(), job);
    // The job was already answered busy when a dialog opened; going on would call done twice.
    if (at == m_waiting.end())
        return;
    // Taken out before it runs, so that a dialog opened by the command itself does not also answer
    // this job busy.
    m_waiting.erase(at);
    RemoteOutcome outcome;
    if (const std::optional<std::string> dialog = m_modal.Blocking()) {
        outcome.error = Busy;
        outcome.dialog = dialog;
    } else if (job->wanted && !job->wanted()) {
        outcome.error = "the client has gone";
    } else {
        outcome.error = Execute(job->command);
        if (!outcome.error)
            outcome.state = State();
    }
    job->done(outcome);
}

RemoteOutcome PanelRemote::player(const RemoteCommand &command)
{
    RemoteOutcome outcome;
    RemotePlayer *player = m_parts.player;
    if (!player) {
        outcome.error = "this fareboard has no trip player";
        return outcome;
    }
    switch (command.verb) {
    case RemoteCommand::Verb::Play:
        outcome.error = player->PlayTrip(
            {command.route, command.section, command.dwell, command.toRow, command.loop});
        break;
    case RemoteCommand::Verb::Pause:
        outcome.error = player->PauseTrip();
        break;
    // Submit passes only Play, Pause and Resume here, so this is Resume.
    default:
        outcome.error = player->ResumeTrip();
        break;
    }
    if (!outcome.error)
        outcome.state = State();
    return outcome;
}

void PanelRemote::answerWaitingBusy()
{
    const RemoteOutcome busy {std::string(Busy), m_modal.Blocking(), std::nullopt};
    // The list is emptied before the first done is called, so a callback that submits again cannot
    // disturb the loop. The posted turns still come, find their job gone and do nothing.
    const std::vector<std::shared_ptr<RemoteJob>> answered = std::move(m_waiting);
    m_waiting.clear();
    for (const std::shared_ptr<RemoteJob> &job : answered)
        job->done(busy);
}

std::optional<std::string> PanelRemote::Execute(const RemoteCommand &command)
{
    using Verb = RemoteCommand::Verb;
    using Kind = OperatorAction::Kind;
    // An exception from a panel handler becomes the command's error text, so the client still gets
    // an answer and the queue is not unwound.
    try {
        switch (command.verb) {
        case Verb::Route:
            return perform(routeTyping(command));
        case Verb::Next:
            return perform({{Kind::Step, 1}});
        case Verb::Back:
            return perform({{Kind::Step, 0}});
        case Verb::Clear:
            return setBox({Kind::DisplayClear, 0, command.on}, *m_parts.panel.Check1);
        case Verb::LateNight:
            return setBox({Kind::LateNight, 0, command.on}, *m_parts.panel.Check2);
        case Verb::Backlight:
            return perform({{Kind::Backlight, command.mode}});
        case Verb::Tape:
            return perform({{command.forward ? Kind::TapeNext : Kind::TapeBack}});
        case Verb::StopTape:
            return perform({{Kind::TapeStop}});
        // These work no control here. State and Subscribe succeed with nothing done, and takeTurn
        // then adds the snapshot; Submit sends the player's verbs elsewhere.
        case Verb::State:
        case Verb::Subscribe:
        case Verb::Play:
        case Verb::Pause:
        case Verb::Resume:
            return std::nullopt;
        }
    } catch (const std::exception &e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::optional<std::string> PanelRemote::perform(const std::vector<OperatorAction> &actions)
{
    frmCtl &panel = m_parts.panel;
    // Every control is checked before the first is worked, so a control disabled at the start
    // refuses the whole sequence with no key pressed.
    for (const OperatorAction &action : actions) {
        const QWidget *control = panel.ControlFor(action);
        if (!control || !control->isEnabled())
            return std::string(Disabled);
    }
    const MessageCapture::Hold hold(m_parts.messages);
    for (const OperatorAction &action : actions) {
        // An earlier action can change what the next one may do, so this can still refuse midway;
        // what has run by then is not undone.
        if (!panel.Perform(action))
            return std::string(Disabled);
    }
    // A held message counts as the command's error even though the actions have run. Two texts "A"
    // and "B" come back as one, with a line break between them.
    if (hold.Texts().empty())
        return std::nullopt;
    std::string joined;
    for (const std::string &text : hold.Texts())
        joined += (joined.empty() ? "" : "\n") + text;
    return joined;
}

std::optional<std::string> PanelRemote::setBox(const OperatorAction &action,
                                               const QAbstractButton &box)
{
    // Checked before the box's state, so a disabled box is refused even when it already stands as
    // wanted.
    const QWidget *control = m_parts.panel.ControlFor(action);
    if (!control || !control->isEnabled())
        return std::string(Disabled);
    if (box.isChecked() == action.on)
        return std::nullopt;
    return perform({action});
}

std::vector<OperatorAction> PanelRemote::routeTyping(const RemoteCommand &command)
{
    using Kind = OperatorAction::Kind;
    // Route "012" with section 3 gives the keys 10, 0, 1, 2, 11, 3 and then RouteSet. The route
    // must hold digits only and the section must not be negative, since each character is turned
    // into a key by subtracting '0'. Without a section, RouteSet follows key 11 directly.
    std::vector<OperatorAction> keys {{Kind::KeypadKey, RouteKey}};
    for (char digit : command.route)
        keys.push_back({Kind::KeypadKey, digit - '0'});
    keys.push_back({Kind::KeypadKey, SectionKey});
    if (command.section) {
        for (char digit : std::to_string(*command.section))
            keys.push_back({Kind::KeypadKey, digit - '0'});
    }
    keys.push_back({Kind::RouteSet, 1});
    return keys;
}

BoardState PanelRemote::State() const
{
    const RouteState &route = m_parts.route;
    const frmCtl &panel = m_parts.panel;
    BoardState s;
    s.route = route.RouteNo;
    s.section = route.Section;
    // CurStop counts from 0 and the rows from 1, so CurStop 0 reads the name from row 1.
    s.row = route.CurStop + 1;
    s.stopCount = route.StopCount;
    s.name = m_parts.dataIo.Row(s.row).Name;
    for (int16_t i = 1; i <= 40; ++i) {
        // Degit counts from 1 and the arrays from 0: Degit[1] goes to fares[0], Degit[40] to
        // fares[39].
        const size_t at = static_cast<size_t>(i - 1);
        s.fares[at] = Trim(m_parts.board.Degit[static_cast<size_t>(i)]->shownText());
        s.values[at] = degitNumber(m_parts.board.WrittenValue(i));
    }
    s.lateNight = panel.Check2->isChecked();
    s.cleared = panel.Check1->isChecked();
    s.backlight = panel.SelectedBacklight();
    s.tapePos = m_parts.tape.GetTapePos();
    if (m_parts.player) {
        s.playing = m_parts.player->Playing();
        if (const std::optional<double> seconds = m_parts.player->SecondsToNextMove())
            s.nextStopSeconds = std::round(*seconds * 10) / 10;
    }
    return s;
}

} // namespace fb
