/*
 * Moves the panel's window so that its whole frame, title bar included, is off the board and on
 * the screen as far as the room allows. A request is only noted at first. It is carried out at
 * once when the window is exposed, otherwise by the event filter on its next expose. The static
 * functions work on frames alone; adding the margins to their result gives the place of the
 * inside, which is what setGeometry takes.
 */
#include "PanelPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace fb {

PanelPlacement::PanelPlacement(QWidget &panel, std::function<QRect()> boardFrame)
    : QObject(&panel)
    , m_panel(panel)
    , m_boardFrame(std::move(boardFrame))
{ }

QPoint PanelPlacement::FramePlace(const QRect &frame, const QRect &client, const QRect &board,
                                  const QRect &screen, bool atCorner)
{
    // QRect's right() and bottom() are the last pixels inside, hence the 1: a screen from 0 to
    // 1919 and a frame 360 wide give a left of 1560.
    if (atCorner)
        return {screen.right() + 1 - frame.width(), screen.bottom() + 1 - frame.height()};
    // An inside over the board is where the operator put it.
    if (client.intersects(board) || !frame.intersects(board))
        return frame.topLeft();
    QRect moved = frame;
    // Only the frame's border overlaps here, so the inside lies wholly on one side of the board
    // and the frame is pushed that way. With the board's bottom at 599, an inside from 610 and a
    // title bar of 30, the frame moves from 580 to 600.
    if (client.top() > board.bottom())
        moved.moveTop(board.bottom() + 1);
    else if (client.left() > board.right())
        moved.moveLeft(board.right() + 1);
    else if (client.bottom() < board.top())
        moved.moveBottom(board.top() - 1);
    else
        moved.moveRight(board.left() - 1);
    // On the screen, as far as it fits.
    moved.moveLeft(
        std::max(screen.left(), std::min(moved.left(), screen.right() + 1 - moved.width())));
    // The outer max wins when the frame is taller than the screen, so its top stays visible. Being
    // the last step, this may bring the frame over the board again.
    moved.moveTop(
        std::max(screen.top(), std::min(moved.top(), screen.bottom() + 1 - moved.height())));
    return moved.topLeft();
}

std::optional<QPoint> PanelPlacement::ClearPlace(const QRect &frame, const QRect &board,
                                                 const QRect &screen)
{
    auto within = [](int at, int low, int high) { return std::max(low, std::min(at, high)); };
    const int left = within(board.left(), screen.left(), screen.right() + 1 - frame.width());
    const int top = within(board.top(), screen.top(), screen.bottom() + 1 - frame.height());
    const QPoint candidates[] = {
        {left, board.bottom() + 1},
        {board.right() + 1, top},
        {board.left() - frame.width(), top},
        {left, board.top() - frame.height()},
    };
    for (const QPoint &at : candidates) {
        const QRect moved(at, frame.size());
        if (screen.contains(moved) && !moved.intersects(board))
            return at;
    }
    return std::nullopt;
}

QPoint PanelPlacement::CornerPlace() const
{
    const QWindow *window = m_panel.windowHandle();
    const QScreen *screen = window ? window->screen() : m_panel.screen();
    const QMargins margins = window ? window->frameMargins() : QMargins();
    const QRect client = m_panel.geometry();
    const QRect frame = client.marginsAdded(margins);
    if (!screen)
        return client.topLeft();
    return FramePlace(frame, client, QRect(), screen->availableGeometry(), true)
        + QPoint(margins.left(), margins.top());
}

void PanelPlacement::request(bool atCorner, bool clearOfEnlarged)
{
    m_pending = true;
    m_atCorner = atCorner;
    m_clearOfEnlarged = clearOfEnlarged;
    QWindow *window = m_panel.windowHandle();
    if (!window)
        return; // placed when it is shown and framed
    if (window->isExposed()) {
        apply();
    } else if (!m_watching) {
        // Installed once and left in place, so the same filter serves later requests made while
        // the window is hidden.
        window->installEventFilter(this);
        m_watching = true;
    }
}

bool PanelPlacement::eventFilter(QObject *watched, QEvent *event)
{
    // A window is framed before it is first shown on the screen.
    if (event->type() == QEvent::Expose && m_pending
        && static_cast<QWindow *>(watched)->isExposed())
        apply();
    return QObject::eventFilter(watched, event);
}

void PanelPlacement::apply()
{
    // Cleared before the window moves, so that an expose caused by the move does not place it a
    // second time.
    m_pending = false;
    QWindow *window = m_panel.windowHandle();
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!window || !screen)
        return;
    const QMargins margins = window->frameMargins();
    const QRect client = window->geometry();
    const QRect frame = client.marginsAdded(margins);
    const QRect board = m_boardFrame ? m_boardFrame() : QRect();
    std::optional<QPoint> clear;
    if (m_clearOfEnlarged)
        clear = ClearPlace(frame, board, screen->availableGeometry());
    const QPoint place = clear
        ? *clear
        : FramePlace(frame, client, board, screen->availableGeometry(), m_atCorner);
    const QPoint inside = place + QPoint(margins.left(), margins.top());
    // Forgotten on each run and set again only when ClearPlace found room, so a place from
    // FramePlace is never reported as the program's choice.
    m_chosen.reset();
    if (clear)
        m_chosen = inside;
    if (place != frame.topLeft())
        m_panel.setGeometry(QRect(inside, client.size()));
}

} // namespace fb
