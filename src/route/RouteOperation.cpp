#include "RouteOperation.h"

namespace fb {

RouteOperation::RouteOperation(RouteOperationDeps deps)
    : m_deps(std::move(deps))
{ }

void RouteOperation::showMessage(const std::string &text)
{
    m_deps.msgBox.Show(text, m_deps.appTitle, MsgIcon::None, MsgButtons::Ok);
}

void RouteOperation::refreshShowingErrors(int16_t stop)
{
    try {
        DispData(stop);
    } catch (const std::exception &e) {
        showMessage(e.what());
    }
}

} // namespace fb
