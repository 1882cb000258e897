#include "controls/ChimeiLayout.h"

#include "base/ShiftJis.h"

namespace fb {

ChimeiLayout ChimeiLayout::forCellCount(int32_t n, int16_t mode)
{
    struct Row
    {
        int32_t first;
        int32_t pitch;
    };
    // Centred still layouts of up to six cells; a lone single byte stands at the top.
    static const Row rows[] = {
        {0, 0}, // 0: a single byte
        {80, 0}, // 1
        {48, 64}, // 2, compact mode
        {16, 64}, // 3
        {8, 48}, // 4
        {4, 38}, // 5
        {0, 32}, // 6: fills the window
    };
    ChimeiLayout layout;
    layout.m_cellCount = n < 0 ? 0 : n;
    Row row {0, CellPitch};
    if (layout.m_cellCount <= 6)
        row = rows[layout.m_cellCount];
    if (layout.m_cellCount == 2 && mode != CompactTwoCellMode)
        row = {32, 96};
    layout.m_first = row.first;
    layout.m_pitch = row.pitch;
    return layout;
}

ChimeiLayout ChimeiLayout::forText(const std::string &utf8, int16_t mode)
{
    const int32_t bytes = LenB_ASCII(utf8);
    ChimeiLayout layout = forCellCount(bytes / 2, mode);
    // An odd trailing byte gets a cell of its own, after the whole pieces.
    for (int32_t k = 0; 2 * k < bytes; ++k) {
        std::string piece = MidB_ASCII(utf8, 2 * k + 1, 2);
        if (!piece.empty())
            layout.m_cells.push_back({layout.cellTop(k), std::move(piece)});
    }
    return layout;
}

int32_t ChimeiLayout::stripHeight() const
{
    return scrolls() ? CellPitch * m_cellCount : WindowHeight;
}

} // namespace fb
