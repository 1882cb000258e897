#pragma once

#include "remote/ActionRunner.h"

namespace fb {

class frmCtl;

// The control panel's own queue of operator actions: the channel's commands take their turns
// there, among the clicks and keys.
class PanelQueue : public ActionRunner
{
public:
    explicit PanelQueue(frmCtl &panel)
        : m_panel(panel)
    { }
    void Post(std::function<void()> action) override;

private:
    frmCtl &m_panel;
};

} // namespace fb
