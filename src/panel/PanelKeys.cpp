/*
 * Turns key presses in the panel, the board and any added window into operator actions. An event
 * filter on the whole application sees each key first, eventFilter decides whether the window and
 * the focused control let it through, and ActionFor maps it to an action that the panel carries
 * out. A key that maps to nothing goes on to the control as usual.
 */
#include "PanelKeys.h"

#include "panel/frmCtl.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace fb {

namespace {

using Kind = OperatorAction::Kind;

// The keypad's keys for 系統 and 区間.
constexpr int RouteKey = 10;
// Both numbers are also positions in CommandButton1, after the digits 0 to 9.
constexpr int SectionKey = 11;

// These controls use arrows and digits themselves, to move a selection or change a value.
bool keepsArrowsAndDigits(const QWidget *w)
{
    return qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QComboBox *>(w);
}

} // namespace

// The panel is the parent and so deletes this object, which also takes the filter off the
// application.
PanelKeys::PanelKeys(frmCtl &panel, QWidget &board)
    : QObject(&panel)
    , m_panel(panel)
    , m_windows {&panel, &board}
{
    // On the application, so that a key reaches us before the focused control takes it.
    QCoreApplication::instance()->installEventFilter(this);
    setTooltips();
}

// Needed for each further top-level window; keys in an unlisted one are left alone.
void PanelKeys::AddWindow(QWidget *window)
{
    m_windows.push_back(window);
}

// Works from its arguments alone. nullopt means that the key is not ours and must reach the
// control.
std::optional<OperatorAction> PanelKeys::ActionFor(int key, Qt::KeyboardModifiers modifiers,
                                                   bool keypadInFront, bool focusKeepsKeys)
{
    // The keypad modifier is not among these, so digits and Enter on the numeric keypad still
    // count.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (key) {
    // The page keys step whatever has the focus; only the arrows below give way to it.
    case Qt::Key_PageDown:
        return OperatorAction {Kind::Step, 1};
    case Qt::Key_PageUp:
        return OperatorAction {Kind::Step, 0};
    case Qt::Key_Right:
        return focusKeepsKeys ? std::nullopt : std::optional(OperatorAction {Kind::Step, 1});
    case Qt::Key_Left:
        return focusKeepsKeys ? std::nullopt : std::optional(OperatorAction {Kind::Step, 0});
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return OperatorAction {Kind::RouteSet, keypadInFront ? 1 : 0};
    case Qt::Key_Space:
        return OperatorAction {shift ? Kind::TapeBack : Kind::TapeNext};
    default:
        break;
    }
    // The keys from here on act on the keypad, so they need it in front.
    if (!keypadInFront)
        return std::nullopt;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (focusKeepsKeys)
            return std::nullopt;
        return OperatorAction {Kind::KeypadKey, key - Qt::Key_0};
    }
    switch (key) {
    case Qt::Key_R:
        return OperatorAction {Kind::KeypadKey, RouteKey};
    case Qt::Key_S:
        return OperatorAction {Kind::KeypadKey, SectionKey};
    case Qt::Key_Backspace:
        return OperatorAction {Kind::KeypadBackspace};
    default:
        return std::nullopt;
    }
}

bool PanelKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Key presses also pass through objects that are not widgets; skipping those makes the cast
    // below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *receiver = static_cast<QWidget *>(watched);
    QWidget *window = receiver->window();
    if (std::find(m_windows.begin(), m_windows.end(), window) == m_windows.end())
        return false;
    // A key that a control ignores goes on to its parents; the focus decides every time alike.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        focus = receiver;
    const auto *key = static_cast<QKeyEvent *>(event);
    // In a line edit the letter L is typed instead. A held key is taken but switches once.
    if (key->key() == Qt::Key_L && key->modifiers() == Qt::NoModifier && m_lookSwitch
        && !qobject_cast<QLineEdit *>(focus)) {
        if (!key->isAutoRepeat())
            m_lookSwitch();
        return true;
    }
    const auto action = ActionFor(key->key(), key->modifiers(), m_panel.FrontEntryPanel() == 1,
                                  keepsArrowsAndDigits(focus));
    if (!action)
        return false;
    // A held key would pile up steps and chimes behind each other.
    if (!key->isAutoRepeat())
        m_panel.Operate(*action);
    // True even for a repeat, so that a held Space or Enter does not press the focused button.
    return true;
}

// These texts repeat the keys set in ActionFor and eventFilter, so a changed key must be changed
// here too.
void PanelKeys::setTooltips()
{
    const auto tip = [](QPushButton *button, const char *text) {
        button->setToolTip(QString::fromUtf8(text));
    };
    tip(m_panel.Command2[1], "データ送り（PageDown / →）");
    tip(m_panel.Command2[0], "データ戻し（PageUp / ←）");
    tip(m_panel.Command1[0], "リセット（Enter）");
    tip(m_panel.Command1[1], "リセット（Enter）");
    // arg fills both places of %1: button 3 reads "数字 3（3）".
    for (int d = 0; d <= 9; ++d)
        m_panel.CommandButton1[static_cast<size_t>(d)]->setToolTip(
            QString::fromUtf8("数字 %1（%1）").arg(d));
    tip(m_panel.CommandButton1[RouteKey], "系統（R）");
    tip(m_panel.CommandButton1[SectionKey], "区間（S）");
    tip(m_panel.cmdTapeNext, "送り（Space）");
    tip(m_panel.cmdTapeBack, "戻し（Shift+Space）");
}

} // namespace fb
