#pragma once

#include "platform/Waiter.h"

#include <functional>
#include <vector>

namespace fb::test {

// Returns at once and records what it was asked to wait; onSleep lets a test look at the
// state in the middle of a pause.
class InstantWaiter : public Waiter
{
public:
    void Sleep(int ms) override
    {
        sleeps.push_back(ms);
        if (onSleep)
            onSleep(ms);
    }
    void LetEventsRun() override { ++eventRuns; }

    std::vector<int> sleeps;
    int eventRuns = 0;
    std::function<void(int)> onSleep;
};

} // namespace fb::test
