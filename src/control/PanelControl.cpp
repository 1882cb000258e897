/*
 * Turns control commands into clicks on the panel's own buttons, so that the panel's handlers do
 * the work. Submit posts each command to the runner; when it runs, Execute chooses the buttons and
 * press clicks them. The outcome then carries either an error text or a fresh snapshot of route,
 * board, panel and tape.
 */
#include "PanelControl.h"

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

#include <exception>
#include <vector>

namespace fb {

namespace {

const char *const Disabled = "disabled";

// The keypad's keys besides the digits.
constexpr size_t RouteKey = 10;
constexpr size_t SectionKey = 11;

} // namespace

PanelControl::PanelControl(Parts parts)
    : m_parts(parts)
{ }

void PanelControl::Submit(const ControlCommand &command,
                          std::function<void(const ControlOutcome &)> done)
{
    // The action may run after Submit has returned, so it holds its own copies of command and
    // done; this is captured as a bare pointer and must still be alive then.
    m_parts.runner.Post([this, command, done = std::move(done)] {
        ControlOutcome outcome;
        outcome.error = Execute(command);
        if (!outcome.error)
            outcome.state = State();
        done(outcome);
    });
}

std::optional<std::string> PanelControl::Execute(const ControlCommand &command)
{
    using Verb = ControlCommand::Verb;
    frmCtl &p = m_parts.panel;
    try {
        switch (command.verb) {
        case Verb::Route:
            return typeRoute(command);
        case Verb::Next:
            return press({p.Command2[1]});
        case Verb::Back:
            return press({p.Command2[0]});
        case Verb::Clear:
            return setBox(p.Check1, command.on);
        case Verb::LateNight:
            return setBox(p.Check2, command.on);
        case Verb::Backlight:
            return press({p.Option4.at(static_cast<size_t>(command.mode))});
        case Verb::Tape:
            return press({command.forward ? p.cmdTapeNext : p.cmdTapeBack});
        case Verb::StopTape:
            return press({p.cmdTapeStop});
        // Nothing to press: returning no error makes Submit answer with the state.
        case Verb::State:
        case Verb::Subscribe:
            return std::nullopt;
        }
    } catch (const std::exception &e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::optional<std::string> PanelControl::press(const std::vector<QAbstractButton *> &buttons)
{
    // Every button is checked before the first click, so a disabled one leaves the panel untouched
    // instead of a route half typed.
    for (const QAbstractButton *b : buttons) {
        if (!b->isEnabled())
            return std::string(Disabled);
    }
    // Must be in place before the clicks, since its texts decide the result: one message is enough
    // to report an error, though the clicks have already been made.
    const MessageCapture::Hold hold(m_parts.messages);
    for (QAbstractButton *b : buttons)
        b->click();
    if (hold.Texts().empty())
        return std::nullopt;
    std::string joined;
    for (const std::string &text : hold.Texts())
        joined += (joined.empty() ? "" : "\n") + text;
    return joined;
}

std::optional<std::string> PanelControl::setBox(QAbstractButton *box, bool on)
{
    if (!box->isEnabled())
        return std::string(Disabled);
    // A click toggles the box, so one that already stands as wanted must not be clicked.
    if (box->isChecked() == on)
        return std::nullopt;
    return press({box});
}

std::optional<std::string> PanelControl::typeRoute(const ControlCommand &command)
{
    const auto &keys = m_parts.panel.CommandButton1;
    // The keys go in the order a route is typed: route "12" with section 3 presses keys 10, 1, 2,
    // 11, 3 and then Command1[1]. Without a section the section key is still pressed, with no
    // digits after it.
    std::vector<QAbstractButton *> presses {keys[RouteKey]};
    for (char digit : command.route)
        presses.push_back(keys.at(static_cast<size_t>(digit - '0')));
    presses.push_back(keys[SectionKey]);
    if (command.section) {
        for (char digit : std::to_string(*command.section))
            presses.push_back(keys.at(static_cast<size_t>(digit - '0')));
    }
    presses.push_back(m_parts.panel.Command1[1]);
    return press(presses);
}

BoardState PanelControl::State() const
{
    const RouteState &route = m_parts.route;
    const frmCtl &panel = m_parts.panel;
    BoardState s;
    s.route = route.RouteNo;
    s.section = route.Section;
    // CurStop counts from 0 and rows from 1, so CurStop 4 reads the name from row 5.
    s.row = route.CurStop + 1;
    s.stopCount = route.StopCount;
    s.name = m_parts.dataIo.Row(s.row).Name;
    // The board's displays are numbered from 1, the state's arrays from 0: display 40 fills index
    // 39.
    for (int16_t i = 1; i <= 40; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        s.fares[at] = Trim(m_parts.board.Degit[static_cast<size_t>(i)]->shownText());
        s.values[at] = degitNumber(m_parts.board.WrittenValue(i));
    }
    s.lateNight = panel.Check2->isChecked();
    s.cleared = panel.Check1->isChecked();
    s.backlight = panel.SelectedBacklight();
    s.tapePos = m_parts.tape.GetTapePos();
    return s;
}

} // namespace fb
