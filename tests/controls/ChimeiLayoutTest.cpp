#include "controls/ChimeiLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace fb {
namespace {

std::vector<int32_t> topsOf(const ChimeiLayout &layout)
{
    std::vector<int32_t> tops;
    for (int32_t k = 0; k < std::max<int32_t>(layout.cellCount(), 1); ++k)
        tops.push_back(layout.cellTop(k));
    return tops;
}

TEST(ChimeiLayout, CellTopsByCountAndMode)
{
    struct Case
    {
        int32_t n;
        int16_t mode;
        std::vector<int32_t> tops;
        int32_t stripHeight;
        bool scrolls;
    };
    const Case cases[] = {
        {0, 2, {0}, 192, false},
        {1, 2, {80}, 192, false},
        {2, 2, {48, 112}, 192, false},
        {2, 0, {32, 128}, 192, false},
        {2, 1, {32, 128}, 192, false},
        {3, 0, {16, 80, 144}, 192, false},
        {4, 2, {8, 56, 104, 152}, 192, false},
        {5, 2, {4, 42, 80, 118, 156}, 192, false},
        {6, 2, {0, 32, 64, 96, 128, 160}, 192, false},
        {7, 2, {0, 32, 64, 96, 128, 160, 192}, 224, true},
        {9, 0, {0, 32, 64, 96, 128, 160, 192, 224, 256}, 288, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " mode " << c.mode);
        const ChimeiLayout layout = ChimeiLayout::forCellCount(c.n, c.mode);
        EXPECT_EQ(topsOf(layout), c.tops);
        EXPECT_EQ(layout.stripHeight(), c.stripHeight);
        EXPECT_EQ(layout.scrolls(), c.scrolls);
    }
}

TEST(ChimeiLayout, CellsAreCharactersWithHalfWidthOnesInPairs)
{
    struct Case
    {
        const char *text;
        std::vector<ChimeiLayout::Cell> cells;
    };
    const Case cases[] = {
        {"", {}},
        {"A", {{80, "A"}}}, // one cell, centred as any other
        {"AB", {{80, "AB"}}},
        {"ABC", {{48, "AB"}, {112, "C"}}}, // a lone one at the end of its run
        {"アA", {{48, "ア"}, {112, "A"}}},
        // A lone half-width character moves no full-width one after it.
        {"A漢", {{48, "A"}, {112, "漢"}}},
        {"陽東3丁目", {{4, "陽"}, {42, "東"}, {80, "3"}, {118, "丁"}, {156, "目"}}},
        {"12番", {{48, "12"}, {112, "番"}}},
        {"ﾊﾞｽ停", {{16, "ﾊﾞ"}, {80, "ｽ"}, {144, "停"}}}, // half-width katakana pair up too
        {"𠮷野", {{48, "𠮷"}, {112, "野"}}}, // not in Shift-JIS: a cell of its own
        {"A\xff"
         "B",
         {{80, "AB"}}}, // a byte that is no UTF-8 is left out
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const ChimeiLayout layout = ChimeiLayout::forText(c.text, 2);
        EXPECT_EQ(layout.cellCount(), static_cast<int32_t>(c.cells.size()));
        ASSERT_EQ(layout.cells().size(), c.cells.size());
        for (size_t i = 0; i < c.cells.size(); ++i) {
            EXPECT_EQ(layout.cells()[i].top, c.cells[i].top) << i;
            EXPECT_EQ(layout.cells()[i].piece, c.cells[i].piece) << i;
        }
    }
}

TEST(ChimeiLayout, HalfWidthCellsCountTowardsTheScroll)
{
    // Six full-width characters and one half-width one are seven cells.
    const ChimeiLayout seven = ChimeiLayout::forText("一二三四五六7", 2);
    EXPECT_TRUE(seven.scrolls());
    EXPECT_EQ(seven.stripHeight(), 224);
    EXPECT_EQ(ChimeiLayout::forText("一二三四五67", 2).scrolls(), false);

    // The last cell of a long odd-length name lies inside the strip.
    const ChimeiLayout layout = ChimeiLayout::forText("一二三四五六七8", 2);
    ASSERT_EQ(layout.cells().size(), 8u);
    EXPECT_EQ(layout.stripHeight(), 256);
    EXPECT_EQ(layout.cells().back().piece, "8");
    EXPECT_EQ(layout.cells().back().top, 224);
}

} // namespace
} // namespace fb
