#pragma once

#include "controls/DegitLook.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <cstdint>

namespace fb {

// A segment face fitted to one size class: every digit, the minus and the blank advance by
// exactly one cell, so text drawn from the right lands on the "8"s drawn from the left.
class DegitFace
{
public:
    // Measures the font; keep the face while style, size class and look stay.
    DegitFace(int16_t degitStyle, int16_t degitSize, const DegitLook &look);

    static int cellWidth(int16_t degitSize);
    static int cellHeight(int16_t degitSize);

    const QFont &font() const { return m_font; }
    int baseline() const { return m_baseline; }
    int height() const { return m_height; }
    // Advance of every digit, the minus and the blank: one cell plus the extra spacing.
    int digitAdvance() const { return m_digitAdvance; }
    // Width of a text as drawn, in whole pixels.
    int textWidth(const QString &drawn) const;
    // The drawn form of shown text: a space becomes the face's full-width blank.
    static QString drawnText(const QString &shown);

private:
    QFont m_font;
    QFontMetricsF m_metrics {QFont()};
    int m_baseline = 0;
    int m_height = 0;
    int m_digitAdvance = 0;
};

} // namespace fb
