#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fb {

// Where the cells of a stop name go on the strip: the first cell's top, the pitch, the strip's
// height and the two-byte pieces (UTF-8) that are drawn, one per cell.
class ChimeiLayout
{
public:
    struct Cell
    {
        int32_t top = 0;
        std::string piece;
    };

    static constexpr int32_t WindowHeight = 192;
    static constexpr int32_t CellPitch = 32; // of a scrolling name
    static constexpr int16_t CompactTwoCellMode = 2;

    // n is the number of whole two-byte pieces of the name's Shift-JIS form.
    static ChimeiLayout forCellCount(int32_t n, int16_t mode);
    // Lays out a whole name; the pieces are cut from its Shift-JIS form two bytes at a time.
    static ChimeiLayout forText(const std::string &utf8, int16_t mode);

    int32_t cellCount() const { return m_cellCount; }
    int32_t firstTop() const { return m_first; }
    int32_t pitch() const { return m_pitch; }
    int32_t cellTop(int32_t index) const { return m_first + m_pitch * index; }
    int32_t stripHeight() const;
    bool scrolls() const { return m_cellCount >= 7; }
    const std::vector<Cell> &cells() const { return m_cells; }

private:
    int32_t m_cellCount = 0;
    int32_t m_first = 0;
    int32_t m_pitch = 0;
    std::vector<Cell> m_cells;
};

} // namespace fb
