#pragma once

#include <QImage>

namespace fb {

// The built-in panel picture of the board's face (691 x 249).
QImage BuiltInPanelPicture();

} // namespace fb
