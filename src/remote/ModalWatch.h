#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace fb {

// Whether a modal dialog keeps the control panel from being worked, as it keeps the operator's
// hand from it, and the moment one starts to.
class ModalWatch : public QObject
{
public:
    // blocked is called when a dialog opens over the panel.
    ModalWatch(QWidget &panel, std::function<void()> blocked);

    // The title of the dialog that blocks the panel; none while the panel can be worked.
    std::optional<std::string> Blocking() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_panel;
    std::function<void()> m_blocked;
    bool m_isBlocked = false;
};

} // namespace fb
