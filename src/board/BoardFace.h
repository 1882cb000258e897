#pragma once

#include "controls/BoardLook.h"

#include <QImage>

class QPainter;

namespace fb {

// The built-in face of the board (691 x 249 board pixels): the panel, the stop-name strip with
// 運賃は and まで, the grid of 40 cells with their printed unlit figures, the headings 整理券 and
// 運賃 and the children's-fare note. The built-in panel picture is this face at scale 1 in the
// design's look; in the light-emitting look the panel is nearly black and the windows black.
class BoardFace
{
public:
    // Draws the face in board pixels; the painter's scale decides how finely.
    static void Paint(QPainter &painter, BoardLook look = BoardLook::Lcd);
    // The face drawn at scale device pixels per board pixel, its words and figures from the
    // fonts at that size.
    static QImage AtScale(int scale, BoardLook look = BoardLook::Lcd);

private:
    struct Colours;
    static void paintStrip(QPainter &painter, const Colours &colours);
    static void paintGrid(QPainter &painter, const Colours &colours);
    static void paintWords(QPainter &painter, const Colours &colours);
};

} // namespace fb
