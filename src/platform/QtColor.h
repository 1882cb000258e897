#pragma once

#include "base/ColorRef.h"

#include <QColor>

namespace fb {

// Colours cross between 0x00BBGGRR values and QColor.
inline QColor toQColor(ColorRef c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline ColorRef fromQColor(const QColor &c)
{
    return ColorRef(c.red()) | (ColorRef(c.green()) << 8) | (ColorRef(c.blue()) << 16);
}

} // namespace fb
