#pragma once

#include "control/ActionRunner.h"

#include <deque>
#include <functional>

namespace fb {

// Actions run one after another: one posted while another runs (inside its waits), or while
// busy() says the panel is inside an action of its own, waits until RunWaiting() finds the
// way clear. heldBack() is told whenever actions are left waiting for the panel, so that its
// owner can try again later.
class HeldActions : public ActionRunner
{
public:
    explicit HeldActions(std::function<bool()> busy = {}, std::function<void()> heldBack = {})
        : m_busy(std::move(busy))
        , m_heldBack(std::move(heldBack))
    { }

    void Post(std::function<void()> action) override;
    // Runs what waits, unless an action is running; the owner calls it again once the panel is
    // no longer busy.
    void RunWaiting();
    bool Running() const { return m_running; }
    size_t Waiting() const { return m_waiting.size(); }

private:
    bool busy() const { return m_busy && m_busy(); }

    std::function<bool()> m_busy;
    std::function<void()> m_heldBack;
    std::deque<std::function<void()>> m_waiting;
    bool m_running = false;
};

} // namespace fb
