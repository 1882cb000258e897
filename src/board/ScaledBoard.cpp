#include "ScaledBoard.h"

#include "board/BoardImage.h"
#include "board/Form1.h"
#include "board/ScaledDirectStrip.h"
#include "controls/ChimeiCtl_B.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace fb {

ScaledBoard::ScaledBoard(Form1 &board, int scale)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_board(board)
    , m_windowScale(std::clamp(scale, 1, 4))
    , m_shownScale(m_windowScale)
{
    setWindowTitle(board.windowTitle());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(board.size() * m_windowScale);
    move(board.pos());
    // The board goes on living as a window that is never put on the screen: it keeps its
    // place and its size, and every change to it still asks for a repaint, which shows here.
    m_board.setAttribute(Qt::WA_DontShowOnScreen);
    watch(&m_board);
    m_board.SetMoveStarter([this] {
        if (!m_fullScreen && windowHandle())
            windowHandle()->startSystemMove();
    });
    m_board.ChimeiCtl->SetDirectStrip(
        std::make_unique<ScaledDirectStrip>(*this, m_board, *m_board.ChimeiCtl));
}

ScaledBoard::~ScaledBoard()
{
    m_board.ChimeiCtl->SetDirectStrip(MakeDirectStrip(*m_board.ChimeiCtl));
    for (QWidget *w : m_board.findChildren<QWidget *>())
        w->removeEventFilter(this);
    m_board.removeEventFilter(this);
    m_board.SetMoveStarter({});
}

void ScaledBoard::watch(QWidget *widget)
{
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

QRect ScaledBoard::BoardArea() const
{
    const QSize size = m_board.size() * m_shownScale;
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QPoint ScaledBoard::ToBoard(const QPoint &at) const
{
    const QPoint inside = at - BoardArea().topLeft();
    // Whole board pixels: a point inside a scaled pixel belongs to that pixel.
    return {inside.x() / m_shownScale, inside.y() / m_shownScale};
}

void ScaledBoard::SetFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    if (on) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    } else {
        showNormal();
        m_shownScale = m_windowScale;
        setFixedSize(m_board.size() * m_windowScale);
        move(m_board.pos());
    }
    fitToScreen();
}

void ScaledBoard::SetWindowScale(int scale)
{
    m_windowScale = std::clamp(scale, 1, 4);
    if (m_fullScreen)
        return;
    m_shownScale = m_windowScale;
    setFixedSize(m_board.size() * m_windowScale);
    fitToScreen();
}

int ScaledBoard::FullScreenScale(const QSize &board, const QSize &screen)
{
    if (board.isEmpty())
        return 1;
    return std::max(1, std::min(screen.width() / board.width(), screen.height() / board.height()));
}

void ScaledBoard::fitToScreen()
{
    if (m_fullScreen)
        m_shownScale = FullScreenScale(m_board.size(), size());
    m_stale = true;
    update();
}

void ScaledBoard::resizeEvent(QResizeEvent *)
{
    fitToScreen();
}

void ScaledBoard::paintEvent(QPaintEvent *)
{
    m_rendering = true; // the board's paints from here on are ours
    if (m_stale || m_picture.size() != m_board.size() * m_shownScale) {
        m_picture = RenderAtScale(m_board, m_shownScale);
        m_stale = false;
        m_stripShown = false;
    } else if (m_stripShown || !m_changed.isEmpty()) {
        // The window holds rows of the stop name that this picture does not.
        if (m_stripShown)
            m_changed += m_board.ChimeiCtl->geometry();
        m_stripShown = false;
        // Only what the board repainted: a scrolling name redraws its own strip, not the board.
        m_picture.setDevicePixelRatio(m_shownScale);
        m_board.render(&m_picture, m_changed.boundingRect().topLeft(), m_changed);
        m_picture.setDevicePixelRatio(1);
    }
    m_changed = QRegion();
    m_rendering = false;
    QPainter p(this);
    const QRect area = BoardArea();
    if (area != rect()) {
        QRegion around(rect());
        p.setClipRegion(around.subtracted(area));
        p.fillRect(rect(), Qt::black);
        p.setClipping(false);
    }
    p.drawImage(area.topLeft(), m_picture);
}

bool ScaledBoard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::UpdateRequest:
        if (watched == &m_board && !m_syncing) {
            // The board brings itself up to date and paints what changed; should it paint
            // nothing (a platform that draws no hidden window), the whole board is drawn anew.
            m_syncing = true;
            m_boardPainted = false;
            QCoreApplication::sendEvent(&m_board, event);
            m_syncing = false;
            if (!m_boardPainted) {
                m_stale = true;
                update(BoardArea());
            }
            return true;
        }
        break;
    case QEvent::Paint:
        if (!m_rendering) {
            auto *widget = static_cast<QWidget *>(watched);
            const QRegion changed = static_cast<QPaintEvent *>(event)->region().translated(
                widget->mapTo(&m_board, QPoint(0, 0)));
            m_changed += changed;
            m_boardPainted = true;
            const QRect on = changed.boundingRect();
            update(QRect(BoardArea().topLeft() + on.topLeft() * m_shownScale,
                         on.size() * m_shownScale));
        }
        break;
    case QEvent::ChildAdded:
        if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            watch(child);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ScaledBoard::forward(QMouseEvent *event)
{
    QWidget *target = m_mouseTarget;
    const QPoint at = ToBoard(event->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
        || !target) {
        if (!m_board.rect().contains(at))
            return;
        target = m_board.childAt(at);
        if (!target)
            target = &m_board;
        m_mouseTarget = target;
    }
    const QPointF local = target->mapFrom(&m_board, at);
    // The same device and time: a press remembered at another time would break the next
    // double click.
    QMouseEvent mapped(event->type(), local, local, event->globalPosition(), event->button(),
                       event->buttons(), event->modifiers(), event->pointingDevice());
    mapped.setTimestamp(event->timestamp());
    QApplication::sendEvent(target, &mapped);
    if (event->type() == QEvent::MouseButtonRelease)
        m_mouseTarget = nullptr;
}

void ScaledBoard::mousePressEvent(QMouseEvent *event)
{
    forward(event);
}

void ScaledBoard::mouseReleaseEvent(QMouseEvent *event)
{
    forward(event);
}

void ScaledBoard::mouseMoveEvent(QMouseEvent *event)
{
    if (m_mouseTarget)
        forward(event);
}

void ScaledBoard::mouseDoubleClickEvent(QMouseEvent *event)
{
    forward(event);
}

void ScaledBoard::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F11:
        SetFullScreen(!m_fullScreen);
        break;
    case Qt::Key_Escape:
        SetFullScreen(false);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ScaledBoard::moveEvent(QMoveEvent *)
{
    // The board's place is the one the settings keep.
    if (!m_fullScreen && !isMinimized())
        m_board.move(pos());
}

} // namespace fb
