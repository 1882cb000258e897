/*
 * Keeps a flag from the blocked and unblocked events that Qt sends the panel, and calls the
 * callback when blocking starts. Blocking answers from that flag and looks up the dialog only for
 * its title.
 */
#include "ModalWatch.h"

#include <QApplication>
#include <QEvent>

namespace fb {

ModalWatch::ModalWatch(QWidget &panel, std::function<void()> blocked)
    : m_panel(&panel)
    , m_blocked(std::move(blocked))
{
    panel.installEventFilter(this);
}

std::optional<std::string> ModalWatch::Blocking() const
{
    if (!m_isBlocked)
        return std::nullopt;
    const QWidget *dialog = QApplication::activeModalWidget();
    // Without an active modal widget the title is empty rather than none, so the caller still sees
    // a blocked panel.
    return dialog ? dialog->windowTitle().toStdString() : std::string();
}

bool ModalWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel) {
        if (event->type() == QEvent::WindowBlocked) {
            // Set before the callback, which may itself ask Blocking.
            m_isBlocked = true;
            if (m_blocked)
                m_blocked();
        } else if (event->type() == QEvent::WindowUnblocked) {
            m_isBlocked = false;
        }
    }
    return false;
}

} // namespace fb
