#pragma once

#include "platform/Waiter.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace fb::test {

// Returns at once and records what it was asked to wait; onSleep and onEventsRun let a test
// look at the state in the middle of a pause, or deliver input where the real wait would.
class InstantWaiter : public Waiter
{
public:
    void Sleep(int ms) override
    {
        sleeps.push_back(ms);
        if (onSleep)
            onSleep(ms);
    }
    void LetEventsRun() override
    {
        ++eventRuns;
        if (onEventsRun)
            onEventsRun();
    }
    // Nothing to paint in a test: poll the condition with real sleeps (audio runs in real time).
    void WaitFor(const std::function<bool()> &finished) override
    {
        ++waits;
        while (!finished())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::vector<int> sleeps;
    int eventRuns = 0;
    int waits = 0;
    std::function<void(int)> onSleep;
    std::function<void()> onEventsRun;
};

} // namespace fb::test
