/*
 * Tracks nested operations with Running guards and reports a board change once, when the outermost
 * guard ends.
 */
#include "RouteOperation.h"

namespace fb {

RouteOperation::RouteOperation(RouteOperationDeps deps)
    : m_deps(std::move(deps))
{ }

RouteOperation::Running::Running(RouteOperation &operation, bool touchesBoard)
    : m_operation(operation)
{
    ++operation.m_depth;
    // Stays set once any nested operation touches the board, even if the outer one does not.
    operation.m_touched = operation.m_touched || touchesBoard;
}

RouteOperation::Running::~Running()
{
    if (--m_operation.m_depth > 0 || !m_operation.m_touched)
        return;
    // Cleared before the callback, so an operation started from there begins with a fresh flag.
    m_operation.m_touched = false;
    if (!m_operation.m_boardChanged)
        return;
    // A listener's failure must not end an operation that has done its work.
    try {
        m_operation.m_boardChanged();
    } catch (...) { }
}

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
