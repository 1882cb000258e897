#pragma once

#include <QRect>

namespace fb::BoardLayout {

// The fare board's layout in pixels (the design's twips divided by 15).
constexpr int BoardWidth = 690;
constexpr int BoardHeight = 248;
constexpr int PanelPictureWidth = 691;
constexpr int PanelPictureHeight = 249;
constexpr int DegitCellWidth = 13;
constexpr int DegitHeight = 20;

// Ticket number n, 1..40: row (n - 1) / 10, column (n - 1) % 10.
inline QRect DegitRect(int n)
{
    static const int lefts[10] = {1530, 2400, 3255, 4125, 4995, 5850, 6720, 7590, 8445, 9315};
    static const int tops[4] = {660, 1230, 1800, 2340};
    return QRect(lefts[(n - 1) % 10] / 15, tops[(n - 1) / 10] / 15, 780 / 15, 300 / 15);
}

inline QRect LabelRect(int n)
{
    static const int lefts[10] = {1530, 2400, 3255, 4125, 4980, 5850, 6705, 7575, 8430, 9315};
    static const int tops[4] = {450, 1020, 1575, 2130};
    return QRect(lefts[(n - 1) % 10] / 15, tops[(n - 1) / 10] / 15, 780 / 15, 240 / 15);
}

inline QRect ChimeiRect()
{
    return QRect(435 / 15, 420 / 15, 525 / 15, 2880 / 15);
}

} // namespace fb::BoardLayout
