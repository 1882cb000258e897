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

TEST(ChimeiLayout, PiecesAreTwoBytesOfTheShiftJisForm)
{
    struct Case
    {
        const char *text;
        std::vector<ChimeiLayout::Cell> cells;
    };
    const Case cases[] = {
        {"", {}},
        {"A", {{0, "A"}}}, // a lone single byte stands at the top
        {"AB", {{80, "AB"}}}, // half-width characters go two by two
        {"アA", {{80, "ア"}, {80, "A"}}}, // an odd trailing byte shares the last cell's top
        {"駅前", {{48, "駅"}, {112, "前"}}},
        // A full-width character at an even byte position is cut: the lone lead byte is
        // dropped and its trail byte 0xBF reads as a half-width katakana.
        {"A漢", {{80, "A"}, {80, "ｿ"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const ChimeiLayout layout = ChimeiLayout::forText(c.text, 2);
        ASSERT_EQ(layout.cells().size(), c.cells.size());
        for (size_t i = 0; i < c.cells.size(); ++i) {
            EXPECT_EQ(layout.cells()[i].top, c.cells[i].top) << i;
            EXPECT_EQ(layout.cells()[i].piece, c.cells[i].piece) << i;
        }
    }
}

TEST(ChimeiLayout, LongOddNameDrawsItsLastByteBelowTheStrip)
{
    const ChimeiLayout layout = ChimeiLayout::forText("一二三四五六七8", 2);
    ASSERT_TRUE(layout.scrolls());
    EXPECT_EQ(layout.stripHeight(), 224);
    ASSERT_EQ(layout.cells().size(), 8u);
    EXPECT_EQ(layout.cells().back().piece, "8");
    EXPECT_GE(layout.cells().back().top, layout.stripHeight());
}

} // namespace
} // namespace fb
