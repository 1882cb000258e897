#include "FrameWaiter.h"

#include "platform/Clock.h"

#include <QCoreApplication>

#include <chrono>

namespace fb {

FrameWaiter::FrameWaiter(const Clock &clock, std::function<void()> nextFrame)
    : m_clock(clock)
    , m_nextFrame(std::move(nextFrame))
{ }

void FrameWaiter::Sleep(int ms)
{
    const auto end = m_clock.Monotonic() + std::chrono::milliseconds(ms);
    while (m_clock.Monotonic() < end)
        m_nextFrame();
}

void FrameWaiter::LetEventsRun()
{
    // A timer that fires here reads the recording's clock, which has not moved since the last
    // frame ticked the board, so it finds no time gone by.
    QCoreApplication::processEvents();
}

void FrameWaiter::WaitFor(const std::function<bool()> &finished)
{
    // The callers' conditions all end on the clock (a sound's length and its grace), so the
    // wait ends whatever the sound does.
    while (!finished())
        m_nextFrame();
}

} // namespace fb
