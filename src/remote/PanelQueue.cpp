/*
 * Passes each action to the panel's OperateTogether, wrapped so that it reports true once it has
 * run.
 */
#include "PanelQueue.h"

#include "panel/frmCtl.h"

namespace fb {

void PanelQueue::Post(std::function<void()> action)
{
    m_panel.OperateTogether([action = std::move(action)] {
        action();
        return true;
    });
}

} // namespace fb
