/*
 * Draws right-aligned digit text from images that are rendered on first use and kept until the
 * colour or scale changes. The face is not compared, so whoever switches to another face must call
 * clear() before drawing again.
 */
#include "DegitGlyphs.h"

#include "controls/DegitFace.h"

#include <QPainter>

namespace fb {

namespace {

int indexOf(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c == QLatin1Char('-'))
        return 10;
    if (c == QLatin1Char('!'))
        return 11;
    return -1;
}

} // namespace

bool DegitGlyphs::draw(QPainter &painter, const DegitFace &face, const QColor &colour, qreal ratio,
                       const QString &drawn, int rightEdge)
{
    // The whole text is checked before anything is painted, so a false return leaves the painter
    // untouched for another way of drawing.
    for (QChar c : drawn) {
        if (indexOf(c) < 0)
            return false;
    }
    if (colour != m_colour || ratio != m_ratio) {
        clear();
        m_colour = colour;
        m_ratio = ratio;
    }
    const int advance = face.digitAdvance();
    // With an advance of 13 and a right edge of 100, "-12" starts at 61 and its images go to 48,
    // 61 and 74.
    int x = rightEdge - advance * int(drawn.size());
    for (QChar c : drawn) {
        // Each glyph image starts one cell left of its cell, room for ink past the cell edge.
        painter.drawImage(QPoint(x - advance, 0), glyph(indexOf(c), c, face));
        x += advance;
    }
    return true;
}

void DegitGlyphs::clear()
{
    m_glyphs = {};
}

const QImage &DegitGlyphs::glyph(int index, QChar c, const DegitFace &face)
{
    QImage &image = m_glyphs[size_t(index)];
    if (!image.isNull())
        return image;
    const int advance = face.digitAdvance();
    // Three cells wide, with the glyph in the middle one; the size is in device pixels, so the
    // ratio set below restores logical coordinates.
    image
        = QImage(QSize(3 * advance, face.height()) * m_ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(face.font());
    painter.setPen(m_colour);
    painter.drawText(QPoint(advance, face.baseline()), QString(c));
    return image;
}

} // namespace fb
