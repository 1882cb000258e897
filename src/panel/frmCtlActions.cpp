// The operator's actions: every source (buttons, keys, an outside control) runs them here,
// one at a time, through the handlers of the panel's controls.
#include "frmCtl.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

namespace fb {

void frmCtl::Operate(const OperatorAction &action, OperatorQueue::Done done)
{
    // The action is captured by value because the queue may run it after the caller's reference
    // has ended. The enabled check sits inside perform, so it sees the control as it is when the
    // turn comes, not when the action was submitted.
    m_queue.Submit([this, action] { return perform(action); }, std::move(done));
}

QWidget *frmCtl::ControlFor(const OperatorAction &action) const
{
    using Kind = OperatorAction::Kind;
    // A negative index turns into a huge unsigned value, so the single upper-bound test in each
    // indexed case refuses it too: -1 and 12 both give null for the twelve keypad keys.
    const size_t i = static_cast<size_t>(action.index);
    switch (action.kind) {
    case Kind::KeypadKey:
        return i < CommandButton1.size() ? CommandButton1[i] : nullptr;
    case Kind::KeypadBackspace:
        // Backspace has no button of its own, so the keypad's frame decides whether it runs.
        return Frame1[1];
    case Kind::RouteSet:
        return i < Command1.size() ? Command1[i] : nullptr;
    case Kind::Step:
        return i < Command2.size() ? Command2[i] : nullptr;
    case Kind::DisplayClear:
        return Check1;
    case Kind::LateNight:
        return Check2;
    case Kind::Backlight:
        return i < Option4.size() ? Option4[i] : nullptr;
    case Kind::TapeNext:
        return cmdTapeNext;
    case Kind::TapeBack:
        return cmdTapeBack;
    case Kind::TapeStop:
        return cmdTapeStop;
    case Kind::TapeAdjust:
        return cmdTapeSet;
    case Kind::Options:
        return Command4;
    case Kind::Version:
        return Command8;
    }
    return nullptr;
}

bool frmCtl::perform(const OperatorAction &action)
{
    using Kind = OperatorAction::Kind;
    // Enabled includes the groups around the control: a locked panel refuses its keys too.
    QWidget *control = ControlFor(action);
    // This test also guards the indexing below: a Backlight index outside 0 to 2 has no control
    // and never reaches Option4.
    if (!control || !control->isEnabled())
        return false;
    switch (action.kind) {
    case Kind::KeypadKey:
        CommandButton1_Click(action.index);
        break;
    case Kind::KeypadBackspace:
        KeypadBackspace();
        break;
    case Kind::RouteSet:
        Command1_Click(action.index);
        break;
    case Kind::Step:
        Command2_Click(action.index);
        break;
    case Kind::DisplayClear:
        // setChecked does not emit clicked, so no second action is queued, and the handler has to
        // be called here. After a real click the button already has this state and the call
        // changes nothing.
        Check1->setChecked(action.on);
        Check1_Click();
        break;
    case Kind::LateNight:
        Check2->setChecked(action.on);
        break;
    case Kind::Backlight:
        Option4[static_cast<size_t>(action.index)]->setChecked(true);
        Option4_Click(static_cast<int16_t>(action.index));
        break;
    case Kind::TapeNext:
        cmdTapeNext_Click();
        break;
    case Kind::TapeBack:
        cmdTapeBack_Click();
        break;
    case Kind::TapeStop:
        if (m_services.stopTape)
            m_services.stopTape();
        break;
    case Kind::TapeAdjust:
        if (m_services.adjustVoice)
            m_services.adjustVoice();
        break;
    case Kind::Options:
        Command4_Click();
        break;
    case Kind::Version:
        if (m_services.showVersion)
            m_services.showVersion();
        break;
    }
    // True means the control was enabled; an action whose service callback is empty also ends
    // here.
    return true;
}

int16_t frmCtl::FrontEntryPanel() const
{
    // The later of the two in their parent's stacking order is drawn on top.
    const QObjectList &stack = children();
    // With Frame1[0] at position 3 and Frame1[1] at 5, the result is 1, the keypad.
    return stack.indexOf(Frame1[0]) < stack.indexOf(Frame1[1]) ? 1 : 0;
}

} // namespace fb
