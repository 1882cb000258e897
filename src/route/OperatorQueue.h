#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace fb {

// The operator's actions, one at a time, whatever they come from: the panel's buttons, the
// keys, an outside control. Route setting, stepping and the refresh let window events run
// inside their waits, so a click can arrive while one of them runs; it is held and runs only
// after the outermost action has returned, in the order of arrival. A refresh thus never
// runs inside another, and the stop name, the fares and the preview show the same stop.
class OperatorQueue
{
public:
    // Does what the control does; false when it did nothing because the control is disabled.
    using Action = std::function<bool()>;
    // Called once the action has returned, with everything it ran (its refresh included).
    using Done = std::function<void(bool ran)>;

    // Runs action now when nothing runs; otherwise holds it until the running action and
    // those held before it have returned. An action held while it ran is run before this
    // returns, as is one submitted from a done callback.
    void Submit(Action action, Done done = {});

    // True while an action runs: whatever is submitted now waits its turn.
    bool Busy() const { return m_running; }
    size_t Held() const { return m_held.size(); }

private:
    struct Entry
    {
        Action action;
        Done done;
    };

    std::deque<Entry> m_held;
    bool m_running = false;
};

} // namespace fb
