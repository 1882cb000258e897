#pragma once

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
};

} // namespace fb
