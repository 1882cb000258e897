#pragma once

#include "platform/Waiter.h"

namespace fb {

// Waits in a local event loop that excludes user input, so windows keep painting.
class QtWaiter : public Waiter
{
public:
    void Sleep(int ms) override;
    void LetEventsRun() override;
    void WaitFor(const std::function<bool()> &finished) override;
};

} // namespace fb
