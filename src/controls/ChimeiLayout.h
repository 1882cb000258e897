#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fb {

// Where the cells of a stop name go on the strip: the first cell's top, the pitch, the strip's
// height and the pieces (UTF-8) that are drawn, one per cell. A cell holds one full-width
// character or two half-width ones.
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

    // n is the number of cells of the name.
    static ChimeiLayout forCellCount(int32_t n, int16_t mode);
    // Lays out a whole name, one cell per piece of CellPieces.
    static ChimeiLayout forText(const std::string &utf8, int16_t mode);
    // A name cut into cells by characters: each full-width character is a cell of its own;
    // half-width ones (a single byte in Shift-JIS) pair up from the start of their run, and a
    // lone one at the end of a run takes a cell alone, so that "3" in "東3丁目" moves nothing
    // after it. Bytes that are no UTF-8 are left out.
    static std::vector<std::string> CellPieces(const std::string &utf8);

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
