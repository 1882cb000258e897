/*
 * Checks the captions and fonts that SeirikenCaptionsFor picks for a style and a zero-fill flag,
 * then two text functions from the same header. A table drives the first test: every row goes
 * through the function once, and labels 1, 2 and 40 stand for the whole run. The other two tests
 * compare the error message and the drawn captions as exact strings.
 */
#include "board/SeirikenNumbers.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

std::string caption(const SeirikenCaptions &c, int n)
{
    // n indexes captions directly, so label 1 is entry 1; an entry without a value means that
    // label keeps its text.
    return c.captions[static_cast<size_t>(n)].value_or("<unchanged>");
}

TEST(SeirikenNumbers, StylesAndZeroFill)
{
    struct Case
    {
        int16_t style;
        int16_t fill;
        const char *font;
        const char *label1Text; // nullptr: caption of label 1 comes from the numbers
        const char *first; // caption of label 1 (numbers) or "<unchanged>"
        const char *second;
        const char *last;
    };
    // Style 1 counts from zero, so label 40 reads 39. Fill 1 pads one-digit numbers only. Styles
    // -1 and 12 yield no captions, but still a font.
    const Case cases[] = {
        {0, 0, "M_NumC2", nullptr, "１", "２", "４０"},
        {0, 1, "M_NumC2", nullptr, "０１", "０２", "４０"},
        {1, 1, "M_NumC2", nullptr, "００", "０１", "３９"},
        {2, 0, "ＭＳ Ｐゴシック", "な し", "<unchanged>", "１", "３９"},
        {3, 0, "ＭＳ Ｐゴシック", "な し", "<unchanged>", "２", "４０"},
        {4, 0, "ＭＳ Ｐゴシック", "無 券", "<unchanged>", "１", "３９"},
        {7, 0, "ＭＳ Ｐゴシック", "券なし", "<unchanged>", "２", "４０"},
        {8, 0, "ＭＳ Ｐゴシック", "券無し", "<unchanged>", "１", "３９"},
        {11, 1, "ＭＳ Ｐゴシック", "", "<unchanged>", "０２", "４０"},
        {-1, 0, "M_NumC2", nullptr, "<unchanged>", "<unchanged>", "<unchanged>"},
        {12, 0, "ＭＳ Ｐゴシック", "", "<unchanged>", "<unchanged>", "<unchanged>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + " fill " + std::to_string(c.fill));
        const SeirikenCaptions r = SeirikenCaptionsFor(c.style, c.fill);
        EXPECT_EQ(r.label1Font, c.font);
        if (c.label1Text)
            EXPECT_EQ(r.label1Text.value_or("<none>"), c.label1Text);
        else
            EXPECT_FALSE(r.label1Text.has_value());
        EXPECT_EQ(caption(r, 1), c.first);
        EXPECT_EQ(caption(r, 2), c.second);
        EXPECT_EQ(caption(r, 40), c.last);
    }
}

TEST(SeirikenNumbers, ErrorMessageLayout)
{
    EXPECT_EQ(
        SeirikenErrorText(5, "x"),
        "エラーです！\r\n\r\nコード：5\r\n\r\n内容：x\r\n\r\nモジュール：IniIO-SeirikenNumSet( )");
}

TEST(SeirikenNumbers, NumbersOfTwoDigitsAreDrawnTogether)
{
    // A caption changes to half-width only when it consists wholly of two or more full-width
    // digits: １８あ stays although it starts with two.
    const std::pair<const char *, const char *> cases[] = {
        {"１１", "11"},     {"０７", "07"},       {"４０", "40"},
        {"１２３", "123"},  {"１", "１"}, // one digit is already centred on its own
        {"な し", "な し"}, {"券なし", "券なし"}, {"", ""},
        {"１－", "１－"},   {"１1", "１1"},       {"１８あ", "１８あ"},
    };
    for (const auto &[caption, drawn] : cases)
        EXPECT_EQ(DrawnCaption(caption), drawn) << caption;
}

} // namespace
} // namespace fb
