/*
 * Paints the fare board's face in board pixels, back to front: panel and rim, stop-name strip,
 * grid cells, then words. Paint picks one of two fixed colour sets and hands it to the three
 * helpers, which take their places from BoardLayout, so the face lines up with widgets set to the
 * same rectangles. AtScale runs the same painting into an image whose pixel ratio enlarges it.
 */
#include "BoardFace.h"

#include "board/BoardLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace fb {

using namespace BoardLayout;

namespace {

QFont jpFont(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Writes text top to bottom, one character under the other, centred on x.
void drawVertical(QPainter &p, const QString &text, int centreX, int top, int pitch)
{
    const QFontMetrics fm(p.font());
    for (int i = 0; i < text.size(); ++i) {
        const QString ch = text.mid(i, 1);
        const int w = fm.horizontalAdvance(ch);
        p.drawText(centreX - w / 2, top + i * pitch + fm.ascent(), ch);
    }
}

} // namespace

struct BoardFace::Colours
{
    // Paint fills these by position, so the order here and in both of its tables must change
    // together.
    QColor panel, rim, bezel;
    QColor strip, stripEdge;
    QColor cell, cellEdge, window, figure; // figure: none where no printed figures show
    QColor note;
};

QImage BoardFace::AtScale(int scale, BoardLook look)
{
    QImage image(QSize(PanelPictureWidth, PanelPictureHeight) * scale, QImage::Format_RGB32);
    // The ratio must be set before the painter opens: at scale 2 the image has 1382 x 498 pixels,
    // yet Paint still works in 691 x 249.
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    Paint(painter, look);
    return image;
}

void BoardFace::Paint(QPainter &p, BoardLook look)
{
    static const Colours lcd {
        {52, 54, 58}, {30, 31, 34},    {78, 80, 86}, {188, 190, 186}, {235, 236, 232},
        {24, 25, 27}, {230, 230, 230}, {60, 60, 60}, {84, 84, 84},    {235, 235, 200},
    };
    // The empty ninth entry gives an invalid colour, which paintGrid takes as the sign to print no
    // figures.
    static const Colours led {
        {22, 23, 25}, {8, 8, 9},       {44, 45, 48}, {0, 0, 0}, {70, 70, 72},
        {10, 10, 11}, {110, 110, 112}, {0, 0, 0},    {},        {215, 215, 185},
    };
    const Colours &c = look == BoardLook::Led ? led : lcd;
    const QRect face(0, 0, PanelPictureWidth, PanelPictureHeight);
    p.fillRect(face, c.panel);
    // A slightly lighter face inside a dark rim, like a moulded bezel.
    p.setPen(c.rim);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are cut
    // by one to keep the right and bottom edges inside the picture.
    p.drawRect(face.adjusted(0, 0, -1, -1));
    p.setPen(c.bezel);
    p.drawRect(face.adjusted(2, 2, -3, -3));
    paintStrip(p, c);
    paintGrid(p, c);
    paintWords(p, c);
}

void BoardFace::paintStrip(QPainter &p, const Colours &c)
{
    // The stop-name strip, a little larger than the display itself.
    const QRect strip = ChimeiRect().adjusted(-3, -3, 3, 3);
    p.fillRect(strip, c.strip);
    p.setPen(c.stripEdge);
    p.drawRect(strip.adjusted(-1, -1, 0, 0));
    p.setPen(Qt::white);
    p.setFont(jpFont(12, true));
    const QFontMetrics fm(p.font());
    const QString above = QStringLiteral("運賃は");
    p.drawText(strip.center().x() - fm.horizontalAdvance(above) / 2, strip.top() - 6, above);
    const QString below = QStringLiteral("まで");
    p.drawText(strip.center().x() - fm.horizontalAdvance(below) / 2,
               strip.bottom() + 4 + fm.ascent(), below);
}

void BoardFace::paintGrid(QPainter &p, const Colours &c)
{
    // The grid of 10 x 4 cells: the ticket number above, the printed unlit figure below.
    QFont segment(QStringLiteral("DSEG7 Modern"));
    segment.setPixelSize(DegitHeight - 2);
    segment.setHintingPreference(QFont::PreferNoHinting);
    const int advance = QFontMetrics(segment).horizontalAdvance(QLatin1Char('8'));
    for (int n = 1; n <= 40; ++n) {
        const QRect label = LabelRect(n);
        const QRect degit = DegitRect(n);
        // For number 1 the label covers rows 30 to 45 and the window rows 44 to 63; united and
        // widened they give 56 x 37 pixels from (100, 29). Uniting also evens out columns where
        // the two start a pixel apart, as at number 5.
        const QRect cell = label.united(degit).adjusted(-2, -1, 2, 2);
        p.fillRect(cell, c.cell);
        p.setPen(c.cellEdge);
        p.drawRect(cell);
        p.fillRect(degit, c.window);
        if (!c.figure.isValid())
            continue;
        p.setFont(segment);
        p.setPen(c.figure);
        for (int k = 0; k < 4; ++k)
            p.drawText(degit.left() + k * DegitCellWidth + (DegitCellWidth - advance) / 2,
                       degit.top() + DegitHeight - 1, QStringLiteral("8"));
    }
}

void BoardFace::paintWords(QPainter &p, const Colours &c)
{
    // 整理券 and 運賃 down the grid's left edge.
    p.setPen(Qt::white);
    p.setFont(jpFont(13, true));
    // Halfway between the strip's last column, 63, and the grid's first, 102, is 82; one more
    // gives 83.
    const int headingX = (ChimeiRect().right() + LabelRect(1).left()) / 2 + 1;
    drawVertical(p, QStringLiteral("整理券"), headingX, LabelRect(1).top() + 2, 17);
    drawVertical(p, QStringLiteral("運賃"), headingX, DegitRect(21).top() + 4, 17);

    // The children's fare note along the bottom.
    p.setFont(jpFont(11));
    p.setPen(c.note);
    const QString note
        = QStringLiteral("小児運賃は大人運賃の半額です（10円未満の端数は10円単位に切り上げます）");
    const QFontMetrics fm(p.font());
    const int noteRight = DegitRect(40).right();
    p.drawText(noteRight - fm.horizontalAdvance(note), DegitRect(40).bottom() + 22, note);
}

} // namespace fb
