/*
 * Runs tables of values and rules through degitShownText and compares the exact text that comes
 * back. Together the cases fix an order of work: the zero rule swaps or blanks the value first,
 * zero filling then pads what reads as a number, the shift adds spaces on the right, and the clip
 * to keta comes last. The final test covers degitLookFor, which picks letter spacing and bold from
 * the OS version.
 */
#include "controls/DegitText.h"
#include "controls/DegitLook.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

struct Case
{
    DegitValue value;
    DegitTextRules rules; // zeroMode, fillZero, shift, keta
    std::string shown;
};

std::string describe(const DegitValue &value)
{
    if (const auto *i = std::get_if<int16_t>(&value))
        return "int16 " + std::to_string(*i);
    if (const auto *d = std::get_if<double>(&value))
        return "double " + std::to_string(*d);
    // With the integer and the real ruled out, the text is what is left; std::get would throw on
    // another alternative.
    return "text \"" + std::get<std::string>(value) + "\"";
}

void check(const Case &c)
{
    SCOPED_TRACE(describe(c.value) + " mode " + std::to_string(c.rules.zeroMode) + " fill "
                 + std::to_string(c.rules.fillZero) + " shift " + std::to_string(c.rules.shift)
                 + " keta " + std::to_string(c.rules.keta));
    EXPECT_EQ(degitShownText(c.value, c.rules), c.shown);
}

// Modes 2 and 3 turn -1 into 0, and modes 0 and 2 blank a zero or an empty text. In mode 2 a -1
// still shows "0", so the zero that replaces it is not blanked in turn.
TEST(DegitText, ZeroRuleTreatsMinusOneZeroAndEmptyByMode)
{
    const DegitValue minusOne = int16_t(-1), zero = int16_t(0), empty = std::string();
    const DegitValue space = std::string(" "), zeroText = std::string("00");
    const Case cases[] = {
        {minusOne, {0, 0, 0, 4}, "-1"},
        {minusOne, {1, 0, 0, 4}, "-1"},
        {minusOne, {2, 0, 0, 4}, "0"},
        {minusOne, {3, 0, 0, 4}, "0"},
        {minusOne, {4, 0, 0, 4}, "-1"},
        {zero, {0, 0, 0, 4}, ""},
        {zero, {1, 0, 0, 4}, "0"},
        {zero, {2, 0, 0, 4}, ""},
        {zero, {3, 0, 0, 4}, "0"},
        {zero, {-1, 0, 0, 4}, "0"},
        {empty, {0, 0, 0, 4}, ""},
        {empty, {1, 0, 0, 4}, "0"},
        {empty, {2, 0, 0, 4}, ""},
        {empty, {3, 0, 0, 4}, "0"},
        // One space reads as no number and is not the empty text: blank in every mode.
        {space, {0, 0, 0, 4}, " "},
        {space, {1, 0, 0, 4}, " "},
        {space, {3, 0, 0, 4}, " "},
        // Texts and reals that read as the numbers count as them.
        {zeroText, {0, 0, 0, 4}, ""},
        {std::string("-1"), {2, 0, 0, 4}, "0"},
        {-1.0, {3, 0, 0, 4}, "0"},
        {0.0, {1, 0, 0, 4}, "0"},
        // -1 becomes 0 first, and is then padded.
        {minusOne, {2, 2, 0, 4}, "00"},
        {zero, {1, 2, 0, 4}, "00"},
        {std::string("8888"), {0, 0, 0, 4}, "8888"},
    };
    for (const Case &c : cases)
        check(c);
}

// The sign does not count towards the width: -5 at width 2 gives "-05". A number is formed anew
// before padding, so "0012" at width 3 becomes 12 and then "012". Reals are rounded to whole
// numbers, and -0.4 loses its sign.
TEST(DegitText, ZeroFillPadsNumbersOnly)
{
    const Case cases[] = {
        {int16_t(5), {0, 3, 0, 4}, "005"},
        {int16_t(-5), {0, 2, 0, 4}, "-05"},
        {int16_t(1234), {0, 2, 0, 4}, "1234"},
        {std::string("12"), {0, 4, 0, 4}, "0012"},
        {std::string("0012"), {0, 3, 0, 4}, "012"},
        {std::string("A12"), {0, 3, 0, 4}, "A12"},
        {9.0, {0, 2, 0, 4}, "09"},
        {2.5, {0, 2, 0, 4}, "03"},
        {-0.4, {0, 2, 0, 4}, "00"},
        {int16_t(-32768), {0, 2, 0, 15}, "-32768"},
        // A negative width fills nothing.
        {int16_t(5), {0, -2, 0, 4}, "5"},
        // A digit text longer than a double holds exactly keeps its last digits.
        {std::string("123456789012345678901"), {0, 2, 0, 15}, "789012345678901"},
    };
    for (const Case &c : cases)
        check(c);
}

// For the value 5 with fill 3, shift 1 and keta 3, the text grows from "005" to "005 " and is then
// cut to "05 ". A negative shift moves nothing, and a huge one leaves only spaces.
TEST(DegitText, ShiftAndClipKeepTheRightmostCharacters)
{
    const Case cases[] = {
        {int16_t(12345), {0, 0, 0, 4}, "2345"},
        {int16_t(120), {0, 0, 1, 4}, "120 "},
        {int16_t(12), {0, 0, 3, 4}, "2   "},
        {int16_t(5), {0, 3, 1, 3}, "05 "},
        {int16_t(7), {0, 0, -3, 4}, "7"},
        {int16_t(7), {0, 0, 32767, 2}, "  "},
        {1.5, {0, 0, 0, 4}, "1.5"},
        {12.0, {0, 0, 0, 4}, "12"},
        {std::string(""), {0, 0, 2, 4}, "  "},
        {std::string("0012"), {0, 0, 0, 2}, "12"},
        // Clipping counts characters, never cutting one apart.
        {std::string("１２３"), {0, 0, 0, 2}, "２３"},
        {int16_t(5), {0, 0, 0, 0}, ""},
    };
    for (const Case &c : cases)
        check(c);
}

TEST(DegitLook, OldSystemsGetExtraSpacingAndNoBold)
{
    struct LookCase
    {
        OsVersion version;
        int charExtra;
        bool useBold;
    };
    // On platform 2 the change comes between major versions 4 and 5. Version 10 guards against
    // comparing the numbers as text, where "10" sorts before "5".
    const LookCase cases[] = {
        {{1, 4}, 1, false}, {{1, 3}, 1, false}, {{2, 4}, 1, false},
        {{2, 5}, 0, true},  {{2, 10}, 0, true},
    };
    for (const LookCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.version.platformId) + "."
                     + std::to_string(c.version.majorVersion));
        const DegitLook look = degitLookFor(c.version);
        EXPECT_EQ(look.charExtra, c.charExtra);
        EXPECT_EQ(look.useBold, c.useBold);
    }
    const DegitLook here = degitLookFor(reportedOsVersion());
    EXPECT_EQ(here.charExtra, 0);
    EXPECT_TRUE(here.useBold);
}

} // namespace
} // namespace fb
