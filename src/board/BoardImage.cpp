/*
 * Draws a widget off screen into an enlarged picture.
 */
#include "BoardImage.h"

#include <QWidget>

namespace fb {

QImage RenderAtScale(QWidget &widget, int scale)
{
    QImage image(widget.size() * scale, QImage::Format_RGB32);
    // While rendering, the widget draws in its own coordinates: 690 x 248 at scale 2 fills 1380 x
    // 496 pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    widget.render(&image);
    // Back to 1, so that users of the picture see its plain pixel size.
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace fb
