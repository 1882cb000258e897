#pragma once

#include "platform/DirectStrip.h"

#include <memory>

class QWidget;

namespace fb {

class ScaledBoard;

// The stop name's rows shown straight in the enlarged board's window, at its scale and its
// place there, so that a scroll costs the same small request per row as at the board's own size.
class ScaledDirectStrip : public DirectStrip
{
public:
    // control: the stop-name display, a child of the board view shows.
    ScaledDirectStrip(ScaledBoard &view, QWidget &board, QWidget &control);

    int Scale() const override;
    bool Show(const QImage &picture, const QRect &source, const QPoint &target,
              const QRegion &ground, const QColor &colour) override;

private:
    ScaledBoard &m_view;
    QWidget &m_board;
    QWidget &m_control;
    std::unique_ptr<DirectStrip> m_window; // into the view's own window
};

} // namespace fb
