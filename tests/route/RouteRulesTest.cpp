/*
 * Checks the pure rules behind route setting with tables of inputs and results, without files or a
 * board. They turn the entered route into a file name, the entered section into a number from 1 to
 * 300, and judge a file's count against that section. The late-night fare and the folder separator
 * are covered too.
 */
#include "route/RouteRules.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(RouteRules, RouteFileNameIsTheNumericValue)
{
    const std::pair<std::string, std::string> cases[] = {
        {"00012", "12"},        {"", "0"},     {"00000", "0"}, {"12", "12"},
        {"99999", "99999"},     {"../x", "0"}, // nothing but digits reaches the path
        {"12/../../etc", "12"},
    };
    for (const auto &[entry, name] : cases) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(RouteFileName(entry), name);
    }
}

TEST(RouteRules, SectionIsClampedToOneThroughThreeHundred)
{
    // An empty entry counts as 0 and is raised to 1. 99999 does not fit in 16 bits and must still
    // end at 300 rather than wrap to another section.
    const std::pair<std::string, int16_t> cases[] = {
        {"", 1},      {"000", 1},   {"0", 1},     {"005", 5},     {"1", 1},
        {"300", 300}, {"301", 300}, {"999", 300}, {"99999", 300}, {"299", 299},
    };
    for (const auto &[text, section] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ClampSection(SectionValue(text)), section);
    }
}

TEST(RouteRules, CountRefusals)
{
    struct Case
    {
        int16_t count;
        int16_t section;
        const char *message; // nullptr: accepted
    };
    // A section passes when it is at most count - 1: 9 passes with 10 records, 10 does not, and a
    // single record leaves no valid section. Wrapped to 16 bits, -32768 - 1 would become 32767 and
    // let section 300 through.
    const Case cases[] = {
        {0, 1, ZeroCountMessage},
        {1, 1, SectionTooLargeMessage},
        {10, 9, nullptr},
        {10, 10, SectionTooLargeMessage},
        {-5, 1, SectionTooLargeMessage},
        {301, 300, nullptr},
        {-32768, 300, SectionTooLargeMessage}, // count - 1 must not wrap round
        {2, 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " / " + std::to_string(c.section));
        const auto refusal = CountRefusal(c.count, c.section);
        if (c.message)
            EXPECT_EQ(refusal.value_or("accepted"), c.message);
        else
            EXPECT_FALSE(refusal);
    }
}

TEST(RouteRules, LateNightDoublingStaysWithinSixteenBits)
{
    // Doubling stops at the limits of the type: 16384 would give 32768 and is held at 32767. -1 is
    // left undoubled, while -2 becomes -4.
    const std::pair<int16_t, int16_t> cases[] = {
        {230, 460},     {-1, -1},         {0, 0},           {16383, 32766}, {16384, 32767},
        {32767, 32767}, {-16384, -32768}, {-16385, -32768}, {-2, -4},       {-32768, -32768},
    };
    for (const auto &[fare, shown] : cases) {
        SCOPED_TRACE(fare);
        EXPECT_EQ(LateNightFare(fare), shown);
    }
}

TEST(RouteRules, FolderSeparator)
{
    EXPECT_EQ(WithSeparator("/data/fare"), "/data/fare/");
    EXPECT_EQ(WithSeparator("/data/fare/"), "/data/fare/");
    EXPECT_EQ(WithSeparator("C:\\fare\\"), "C:\\fare\\");
    // An empty folder stays empty; a separator added to it would point at the root instead of the
    // working directory.
    EXPECT_EQ(WithSeparator(""), "");
}

} // namespace
} // namespace fb
