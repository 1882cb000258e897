#pragma once

#include <functional>

namespace fb {

// Runs the operator's actions one at a time, in the order they came.
class ActionRunner
{
public:
    virtual ~ActionRunner() = default;
    // Runs action at once when nothing else is running, else after what runs and waits now.
    virtual void Post(std::function<void()> action) = 0;
};

} // namespace fb
