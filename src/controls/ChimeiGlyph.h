#pragma once

#include "controls/ChimeiFont.h"

#include <QImage>
#include <QString>

namespace fb {

// The 16 x 16 scratch cell a piece of a stop name is printed into before its black pixels are
// copied as dots: black on white, no antialiasing, 16-pixel font.
class ChimeiGlyph
{
public:
    static constexpr int Size = 16;

    static QString familyFor(ChimeiFont::Face face);
    // Prints text with its top-left at (offsetX, offsetY); what falls outside the cell is lost.
    static QImage print(const QString &text, ChimeiFont::Face face, bool bold, int offsetX,
                        int offsetY);
    // Only exactly black pixels become dots.
    static bool isDot(const QImage &cell, int x, int y);
};

} // namespace fb
