#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <array>

class QPainter;

namespace fb {

class DegitFace;

// The lit digits, minus and blank of one face in one colour at one scale, each drawn once and
// then copied into place: a redraw costs a few image copies instead of laying out text.
class DegitGlyphs
{
public:
    // Draws `drawn` so that it ends at rightEdge, one cell per character. Returns false, and
    // draws nothing, when the text holds a character other than the cached ones.
    bool draw(QPainter &painter, const DegitFace &face, const QColor &colour, qreal ratio,
              const QString &drawn, int rightEdge);
    void clear();

private:
    const QImage &glyph(int index, QChar c, const DegitFace &face);

    static constexpr int count = 12; // '0'..'9', '-', '!'
    std::array<QImage, count> m_glyphs;
    QColor m_colour;
    qreal m_ratio = 0;
};

} // namespace fb
