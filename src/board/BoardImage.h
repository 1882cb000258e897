#pragma once

#include <QImage>

class QWidget;

namespace fb {

// widget drawn as a screen at a whole scale shows it: scale x scale device pixels for each of its
// pixels, the dots and segments crisp, the text from the fonts at that size. Shared by every
// enlarged board: the scaled window, the pictures and the videos.
QImage RenderAtScale(QWidget &widget, int scale);

} // namespace fb
