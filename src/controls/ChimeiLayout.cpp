/*
 * Cuts a stop name into cells and places them on the strip. forText takes the pieces from
 * CellPieces, lets forCellCount choose the first top and pitch by their number, then gives each
 * piece its top. Up to six cells stand still in the window; more are stacked at CellPitch and
 * scroll.
 */
#include "controls/ChimeiLayout.h"

#include "base/ShiftJis.h"
#include "base/Utf8.h"

namespace fb {

ChimeiLayout ChimeiLayout::forCellCount(int32_t n, int16_t mode)
{
    struct Row
    {
        int32_t first;
        int32_t pitch;
    };
    // Centred still layouts of up to six cells.
    static const Row rows[] = {
        {0, 0}, // 0: an empty name
        {80, 0}, // 1
        {48, 64}, // 2, compact mode
        {16, 64}, // 3
        {8, 48}, // 4
        {4, 38}, // 5
        {0, 32}, // 6: fills the window
    };
    ChimeiLayout layout;
    layout.m_cellCount = n < 0 ? 0 : n;
    // Stays as it is for seven cells or more, which the table below does not cover.
    Row row {0, CellPitch};
    if (layout.m_cellCount <= 6)
        row = rows[layout.m_cellCount];
    // The wide pair has tops 32 and 128, the compact one 48 and 112.
    if (layout.m_cellCount == 2 && mode != CompactTwoCellMode)
        row = {32, 96};
    layout.m_first = row.first;
    layout.m_pitch = row.pitch;
    return layout;
}

ChimeiLayout ChimeiLayout::forText(const std::string &utf8, int16_t mode)
{
    std::vector<std::string> pieces = CellPieces(utf8);
    ChimeiLayout layout = forCellCount(static_cast<int32_t>(pieces.size()), mode);
    for (size_t k = 0; k < pieces.size(); ++k)
        layout.m_cells.push_back({layout.cellTop(static_cast<int32_t>(k)), std::move(pieces[k])});
    return layout;
}

std::vector<std::string> ChimeiLayout::CellPieces(const std::string &utf8)
{
    std::vector<std::string> pieces;
    std::string halfWidth; // the first of a pair still open
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        char32_t c = 0;
        // The loop ends only because pos moves on past bad bytes too.
        if (!NextUtf8(utf8, pos, c))
            continue;
        const std::string character = utf8.substr(start, pos - start);
        std::string cp932;
        // A character Shift-JIS cannot hold is drawn from the font as it is, full-width.
        const bool single = ToCp932(character, cp932) && cp932.size() == 1;
        if (single && !halfWidth.empty()) {
            pieces.push_back(halfWidth + character);
            halfWidth.clear();
        } else if (single) {
            halfWidth = character;
        } else {
            // An unpaired half-width character goes out first, to keep the order: "123東" gives
            // "12", "3", "東".
            if (!halfWidth.empty())
                pieces.push_back(halfWidth);
            halfWidth.clear();
            pieces.push_back(character);
        }
    }
    if (!halfWidth.empty())
        pieces.push_back(halfWidth);
    return pieces;
}

int32_t ChimeiLayout::stripHeight() const
{
    // Seven cells need 7 * 32 = 224 pixels.
    return scrolls() ? CellPitch * m_cellCount : WindowHeight;
}

} // namespace fb
