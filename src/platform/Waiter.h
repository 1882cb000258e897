#pragma once

#include <functional>

namespace fb {

// Waits on the interface thread. The real one keeps windows painting but holds user input.
class Waiter
{
public:
    virtual ~Waiter() = default;
    // Pause for ms milliseconds; windows repaint, user input waits.
    virtual void Sleep(int ms) = 0;
    // Let pending window events run once.
    virtual void LetEventsRun() = 0;
    // Wait until finished() turns true (polled every few milliseconds); windows repaint, user
    // input waits. A synchronous sound waits this way.
    virtual void WaitFor(const std::function<bool()> &finished) = 0;
};

} // namespace fb
