#include "OperatorQueue.h"

namespace fb {

void OperatorQueue::Submit(Action action, Done done)
{
    m_held.push_back({std::move(action), std::move(done)});
    if (m_running)
        return;
    // Cleared however the loop ends, so that an action that throws does not stop the queue
    // for good; what is still held runs at the next submission.
    struct Running
    {
        bool &flag;
        explicit Running(bool &f)
            : flag(f)
        {
            flag = true;
        }
        ~Running() { flag = false; }
    } running(m_running);
    while (!m_held.empty()) {
        Entry entry = std::move(m_held.front());
        m_held.pop_front();
        const bool ran = entry.action ? entry.action() : false;
        if (entry.done)
            entry.done(ran);
    }
}

} // namespace fb
