/*
 * Shows a picture meant for the stop-name control in the enlarged window, moving it to the
 * control's scaled place there.
 */
#include "ScaledDirectStrip.h"

#include "board/ScaledBoard.h"

namespace fb {

ScaledDirectStrip::ScaledDirectStrip(ScaledBoard &view, QWidget &board, QWidget &control)
    : m_view(view)
    , m_board(board)
    , m_control(control)
    , m_window(MakeDirectStrip(view))
{ }

int ScaledDirectStrip::Scale() const
{
    return m_view.Scale();
}

bool ScaledDirectStrip::Show(const QImage &picture, const QRect &source, const QPoint &target,
                             const QRegion &ground, const QColor &colour)
{
    // Visibility is asked relative to the board, because the board itself stays out of sight.
    if (!m_window || !m_view.isVisible() || !m_control.isVisibleTo(&m_board))
        return false;
    // Offset (10, 5) at scale 2 adds (20, 10) to the board area's corner.
    const QPoint at
        = m_view.BoardArea().topLeft() + m_control.mapTo(&m_board, QPoint(0, 0)) * m_view.Scale();
    if (!m_window->Show(picture, source, target + at, ground.translated(at), colour))
        return false;
    m_view.StripShownDirectly();
    return true;
}

} // namespace fb
