#include "base/ShiftJis.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(ShiftJis, RoundTripsJapaneseAndReportsWhatItCannotHold)
{
    std::string bytes;
    EXPECT_TRUE(ToCp932("市役所前", bytes));
    EXPECT_EQ(bytes, "\x8E\x73\x96\xF0\x8F\x8A\x91\x4F");
    EXPECT_EQ(FromCp932(bytes), "市役所前");
    EXPECT_TRUE(ToCp932("ｶﾞ", bytes));
    EXPECT_EQ(bytes, "\xB6\xDE");

    EXPECT_FALSE(ToCp932("a😀b", bytes));
    EXPECT_EQ(bytes, "a?b");
}

TEST(ShiftJis, ByteLengthsAndSubstrings)
{
    struct Case
    {
        std::string text;
        int32_t start;
        int32_t length;
        std::string piece;
    };
    const Case cases[] = {
        {"駅前", 1, 2, "駅"}, {"駅前", 3, 2, "前"}, {"駅前", 5, 2, ""}, // past the end
        {"AB駅", 1, 2, "AB"}, {"A駅B", 1, 2, "A"}, // the lone lead byte of 駅 is dropped
        {"A駅B", 3, 2, "wB"}, // 駅 is 89 77: its trail byte alone reads as 'w'
        {"ｶﾞ", 1, 2, "ｶﾞ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.start));
        EXPECT_EQ(MidB_ASCII(c.text, c.start, c.length), c.piece);
    }
    EXPECT_EQ(LenB_ASCII("系統選別中"), 10);
    EXPECT_EQ(LenB_ASCII("ﾊﾞｽ停"), 5);
    EXPECT_EQ(LenB_ASCII(""), 0);
}

} // namespace
} // namespace fb
