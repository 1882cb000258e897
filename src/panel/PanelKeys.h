#pragma once

#include "route/OperatorAction.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace fb {

class frmCtl;

// The keys of the control panel, which act on the panel and on the board window alike:
// PageDown and → step forward, PageUp and ← back, Enter is the リセット of the entry panel in
// front; with the keypad in front, digits, R (系統), S (区間) and Backspace go to the keypad;
// Space is tape 送り and Shift+Space tape 戻し; L switches the board's look. Each key runs its
// button's operator action, so it does nothing where the button is disabled. Also gives those
// buttons their tooltips.
class PanelKeys : public QObject
{
public:
    // Serves the panel's own window and the board's; the panel owns it.
    explicit PanelKeys(frmCtl &panel, QWidget &board);
    // Another window whose keys drive the panel (the enlarged board).
    void AddWindow(QWidget *window);
    // What L does on these windows: switches the board's look.
    void SetLookSwitch(std::function<void()> lookSwitch) { m_lookSwitch = std::move(lookSwitch); }

    // The action of a key, or none. focusKeepsKeys: a list or a slider has the focus, and
    // the arrows and digits stay with it.
    static std::optional<OperatorAction> ActionFor(int key, Qt::KeyboardModifiers modifiers,
                                                   bool keypadInFront, bool focusKeepsKeys);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTooltips();

    frmCtl &m_panel;
    std::vector<QWidget *> m_windows;
    std::function<void()> m_lookSwitch;
};

} // namespace fb
