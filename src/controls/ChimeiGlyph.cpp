/*
 * Prints a piece in black on a white cell, which isDot then reads pixel by pixel; an empty text
 * gives an all-white cell, hence no dots.
 */
#include "controls/ChimeiGlyph.h"

#include "resources/FontMap.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace fb {

QString ChimeiGlyph::familyFor(ChimeiFont::Face face)
{
    return face == ChimeiFont::Face::Mincho ? QString::fromUtf8("ＭＳ 明朝")
                                            : QString::fromUtf8("ＭＳ ゴシック");
}

QImage ChimeiGlyph::print(const QString &text, ChimeiFont::Face face, bool bold, int offsetX,
                          int offsetY)
{
    QImage cell(Size, Size, QImage::Format_RGB32);
    cell.fill(Qt::white);
    if (text.isEmpty())
        return cell;
    QFont font(InstalledFamily(familyFor(face)));
    font.setPixelSize(Size);
    font.setBold(bold);
    // Antialiasing would leave grey edge pixels, which isDot rejects, thinning the strokes.
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&cell);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes a baseline, so the ascent is added to make offsetY the text's top.
    painter.drawText(offsetX, offsetY + QFontMetrics(font).ascent(), text);
    return cell;
}

bool ChimeiGlyph::isDot(const QImage &cell, int x, int y)
{
    // The mask drops the alpha byte, which is 0xFF in an RGB32 image.
    return (cell.pixel(x, y) & 0x00FFFFFFu) == 0;
}

} // namespace fb
