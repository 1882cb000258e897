/*
 * Checks the UTF-8 functions against valid text and against several kinds of malformed bytes.
 * Whole strings are validated, decoded and encoded again; the walker is then followed call by
 * call.
 */
#include "base/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, ValidTextRoundTripsAndInvalidBytesAreSkipped)
{
    struct Case
    {
        const char *name;
        std::string bytes;
        bool valid;
        std::u32string decoded;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: "\x80b"
    // would be one number.
    const Case cases[] = {
        {"ascii and kana", "A駅\xF0\x9F\x9A\x8C", true, U"A駅\U0001F68C"},
        {"empty", "", true, U""},
        {"stray continuation",
         "a\x80"
         "b",
         false, U"ab"},
        {"cut-off end", "a\xE9\xA7", false, U"a"},
        {"missing continuation",
         "\xE9"
         "a",
         false, U"a"},
        {"overlong slash", "\xC0\xAF", false, U""},
        {"overlong three bytes", "\xE0\x80\xAF", false, U""},
        {"surrogate", "\xED\xA0\x80", false, U""},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, U""},
        {"no lead byte at all",
         "\xFF"
         "x",
         false, U"x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fb::IsUtf8(c.bytes), c.valid);
        EXPECT_EQ(fb::DecodeUtf8(c.bytes), c.decoded);
        // Decoding drops bad bytes, so only valid text can come back unchanged.
        if (c.valid) {
            EXPECT_EQ(fb::EncodeUtf8(c.decoded), c.bytes);
        }
    }
}

TEST(Utf8, AnInvalidByteMovesTheWalkerByOneByte)
{
    const std::string text = "\xE9\xA7"
                             "a";
    size_t pos = 0;
    char32_t c = 0;
    // E9 needs two continuation bytes and finds one, so only E9 is passed over; A7 then fails
    // alone, and the third call reads the letter.
    EXPECT_FALSE(fb::NextUtf8(text, pos, c));
    EXPECT_EQ(pos, 1u);
    EXPECT_FALSE(fb::NextUtf8(text, pos, c));
    EXPECT_TRUE(fb::NextUtf8(text, pos, c));
    EXPECT_EQ(c, U'a');
    EXPECT_EQ(pos, 3u);
}

} // namespace
