#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <memory>

class QWidget;

namespace fb {

// A picture that the display server keeps, drawn a part at a time straight into a widget's
// window: a scroll then costs one small request per row instead of a repaint of the widget and
// a copy of its pixels. The widget's own paint stays the reference: the window shows what the
// widget would paint, and a paint of the widget replaces it.
class DirectStrip
{
public:
    virtual ~DirectStrip() = default;
    // Device pixels per widget pixel in the window it draws to: Show takes the picture at that
    // scale and its places and regions in device pixels of the widget.
    virtual int Scale() const { return 1; }
    // Shows the part source of picture at target and fills ground with colour, both in the
    // widget's coordinates. False when it cannot now (the widget is hidden, scaled, ...): the
    // widget must paint instead.
    virtual bool Show(const QImage &picture, const QRect &source, const QPoint &target,
                      const QRegion &ground, const QColor &colour)
        = 0;
};

// The direct strip of widget where the platform has one (X11); nullptr elsewhere.
std::unique_ptr<DirectStrip> MakeDirectStrip(QWidget &widget);

} // namespace fb
