/*
 * Moves the panel by its outer frame, whose size is known only once the window manager has added
 * it. A request is carried out at once when the window is exposed; for a window that exists but is
 * not exposed, it waits for the Expose event. A newer request replaces one still waiting. The
 * measuring happens in apply, while FramePlace does the geometry on plain rectangles.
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
    // QRect::right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919 a frame
    // 300 wide goes to 1620.
    if (atCorner)
        return {screen.right() + 1 - frame.width(), screen.bottom() + 1 - frame.height()};
    // An inside over the board is where the operator put it.
    if (client.intersects(board) || !frame.intersects(board))
        return frame.topLeft();
    // Only the border or title bar overlaps here, so the inside is clear of the board on at least
    // one side, and the frame is pushed off towards that side. With the board's bottom at 599, the
    // frame's top at 590 and the inside's top at 620, the frame moves down to 600.
    QRect moved = frame;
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
    // The outer max has the last word, so a frame taller than the screen keeps its top edge in
    // view and runs over at the bottom.
    moved.moveTop(
        std::max(screen.top(), std::min(moved.top(), screen.bottom() + 1 - moved.height())));
    return moved.topLeft();
}

void PanelPlacement::request(bool atCorner)
{
    m_pending = true;
    m_atCorner = atCorner;
    QWindow *window = m_panel.windowHandle();
    if (!window)
        return; // placed when it is shown and framed
    if (window->isExposed()) {
        apply();
    } else if (!m_watching) {
        window->installEventFilter(this);
        m_watching = true;
    }
}

// Once m_pending is cleared, later exposures leave the panel where the operator has moved it.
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
    m_pending = false;
    QWindow *window = m_panel.windowHandle();
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!window || !screen)
        return;
    const QMargins margins = window->frameMargins();
    const QRect client = window->geometry();
    const QRect frame = client.marginsAdded(margins);
    // Without a board callback the null rectangle intersects nothing, so the frame keeps its place
    // unless the corner was asked for.
    const QPoint place = FramePlace(frame, client, m_boardFrame ? m_boardFrame() : QRect(),
                                    screen->availableGeometry(), m_atCorner);
    // setGeometry takes the inside of the window, so the left and top margins are added to the
    // frame's new place.
    if (place != frame.topLeft())
        m_panel.setGeometry(QRect(place + QPoint(margins.left(), margins.top()), client.size()));
}

} // namespace fb
