/*
 * Builds the light-emitting look from plain image operations: a dim colour for what is unlit, a
 * blurred halo, lit shapes laid over their own glow, and single matrix dots. Compose calls Halo
 * itself; Unlit and Dot stand alone. No state is kept between calls.
 */
#include "controls/LedGlow.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace fb::LedGlow {

QColor Unlit(const QColor &lit)
{
    constexpr double share = 0.07;
    return QColor::fromRgbF(static_cast<float>(lit.redF() * share),
                            static_cast<float>(lit.greenF() * share),
                            static_cast<float>(lit.blueF() * share));
}

QImage Halo(const QImage &lit)
{
    // Down to a quarter and back, both smoothly: a blur of about four device pixels each way.
    const QSize size = lit.size();
    // An image under four pixels wide or high would otherwise shrink to zero and come back null.
    const QSize small(std::max(1, size.width() / 4), std::max(1, size.height() / 4));
    QImage halo = lit.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Scaling works in device pixels; with the same ratio the halo covers lit exactly when Compose
    // draws both at the origin.
    halo.setDevicePixelRatio(lit.devicePixelRatio());
    return halo;
}

void Compose(QImage &image, const QImage &lit)
{
    QPainter painter(&image);
    // Plus adds the glow to what is there, so unlit segments under it brighten instead of being
    // covered.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setOpacity(0.9);
    painter.drawImage(QPoint(0, 0), Halo(lit));
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(0, 0), lit);
}

QImage Dot(const QColor &colour, int pitch)
{
    QImage dot(pitch, pitch, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre(pitch / 2.0, pitch / 2.0);
    // The disc fills the dot's square of the design's look, its glow reaches the next dot.
    QRadialGradient glow(centre, pitch / 2.0);
    QColor faint = colour;
    faint.setAlphaF(0.35f);
    QColor none = colour;
    none.setAlpha(0);
    glow.setColorAt(0, faint);
    glow.setColorAt(1, none);
    painter.setBrush(glow);
    painter.drawEllipse(centre, pitch / 2.0, pitch / 2.0);
    // A pitch of 8 gives a disc 4 pixels wide; the lower bound takes over at pitches 1 and 2.
    const double radius = std::max(0.6, pitch * 0.25);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
    return dot;
}

} // namespace fb::LedGlow
