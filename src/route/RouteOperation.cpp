/*
 * Counts nested operations through Running guards and, when the outermost one ends, tells the
 * listeners if the board was touched. Errors of a refresh can be turned into message boxes here
 * instead of reaching the caller.
 */
#include "RouteOperation.h"

#include <algorithm>

namespace fb {

RouteOperation::RouteOperation(RouteOperationDeps deps)
    : m_deps(std::move(deps))
{ }

RouteOperation::Running::Running(RouteOperation &operation, bool touchesBoard)
    : m_operation(operation)
{
    ++operation.m_depth;
    // The mark stays until the outermost guard ends, so a nested refresh also marks an outer
    // operation that began with false.
    operation.m_touched = operation.m_touched || touchesBoard;
}

RouteOperation::Running::~Running()
{
    if (--m_operation.m_depth > 0 || !m_operation.m_touched)
        return;
    // Cleared before the calls, so that an operation started by a listener begins unmarked and
    // sends its own notice if it touches the board.
    m_operation.m_touched = false;
    // A listener may add or remove listeners; those it removes are not called.
    const auto listeners = m_operation.m_boardChanged;
    for (const auto &[id, listener] : listeners) {
        const auto &now = m_operation.m_boardChanged;
        if (std::none_of(now.begin(), now.end(),
                         [id = id](const auto &l) { return l.first == id; }))
            continue;
        // A listener's failure must not end an operation that has done its work.
        try {
            listener();
        } catch (...) { }
    }
}

int RouteOperation::AddBoardChanged(std::function<void()> listener)
{
    m_boardChanged.emplace_back(++m_lastListener, std::move(listener));
    return m_lastListener;
}

void RouteOperation::RemoveBoardChanged(int id)
{
    m_boardChanged.erase(std::remove_if(m_boardChanged.begin(), m_boardChanged.end(),
                                        [id](const auto &l) { return l.first == id; }),
                         m_boardChanged.end());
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
