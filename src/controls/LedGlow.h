#pragma once

#include <QColor>
#include <QImage>

namespace fb {

// The pieces of the light-emitting look: segments and dots lit on black, with a soft glow round
// what is lit, and what is unlit only faintly there.
namespace LedGlow {

constexpr QRgb Black = 0xFF000000;

// An unlit segment or dot: a few percent of the lit colour.
QColor Unlit(const QColor &lit);
// The glow of the lit shapes of an image with transparency: the shapes blurred by about a
// segment's width, at the image's size and scale.
QImage Halo(const QImage &lit);
// Paints the glow of lit, then lit itself, over what image holds.
void Compose(QImage &image, const QImage &lit);
// One round dot of the matrix, pitch x pitch device pixels with the dot in the middle: a disc
// with a soft edge and its glow.
QImage Dot(const QColor &colour, int pitch);

} // namespace LedGlow

} // namespace fb
