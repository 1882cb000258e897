#pragma once

#include "platform/Waiter.h"

#include <functional>

namespace fb {

class Clock;

// The waits of the route operation during a recording: a pause or a synchronous sound lasts
// as many frames as it takes on the recording's clock, each one made and encoded by
// nextFrame, which moves the clock on by one frame.
class FrameWaiter : public Waiter
{
public:
    FrameWaiter(const Clock &clock, std::function<void()> nextFrame);

    void Sleep(int ms) override;
    void LetEventsRun() override;
    void WaitFor(const std::function<bool()> &finished) override;

private:
    const Clock &m_clock;
    std::function<void()> m_nextFrame;
};

} // namespace fb
