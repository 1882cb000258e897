/*
 * Drains a queue of actions in order; a nested call returns at once.
 */
#include "HeldActions.h"

namespace fb {

void HeldActions::Post(std::function<void()> action)
{
    m_waiting.push_back(std::move(action));
    RunWaiting();
}

void HeldActions::RunWaiting()
{
    if (m_running)
        return;
    // Resets the flag even when an action throws; otherwise nothing would run again.
    struct Flag
    {
        bool &running;
        explicit Flag(bool &r)
            : running(r)
        {
            running = true;
        }
        ~Flag() { running = false; }
    } flag(m_running);
    while (!m_waiting.empty() && !busy()) {
        // Taken out first, so an action that throws is not repeated.
        const std::function<void()> action = std::move(m_waiting.front());
        m_waiting.pop_front();
        action();
    }
    if (!m_waiting.empty() && m_heldBack)
        m_heldBack();
}

} // namespace fb
