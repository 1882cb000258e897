// Option values: what counts as a number, the range, and a refusal that names the option.
#include "OptionValues.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace fb::tool {
namespace {

// The message of the refusal, or "" when the value was taken.
template<typename F> std::string refusal(F take)
{
    // Only std::invalid_argument counts as a refusal; any other exception leaves this function and
    // fails the test that called it.
    try {
        take();
    } catch (const std::invalid_argument &e) {
        return e.what();
    }
    return "";
}

TEST(OptionValues, WholeNumbersAsAShellPassesThem)
{
    struct Case
    {
        const char *text;
        std::optional<long> value;
    };
    // Leading blanks and a plus sign are accepted, trailing characters are not, not even a blank.
    // Digits are read in base 10, so 007 is 7 and 0x10 is no number. The last text is larger than
    // a 64-bit long and gives no value rather than the nearest limit.
    const Case cases[] = {
        {"12", 12},
        {"-5", -5},
        {"+3", 3},
        {"007", 7},
        {" 4", 4},
        {"", {}},
        {"-", {}},
        {"1.5", {}},
        {"4 ", {}},
        {"2x", {}},
        {"0x10", {}},
        {"1e3", {}},
        {"99999999999999999999", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WholeNumber(c.text), c.value);
    }
}

// Both ends of the range belong to it. The value for --scale is 2^32 + 1, which would become 1 if
// it were cut to 32 bits and so slip into 1 to 4.
TEST(OptionValues, AWholeNumberOutsideItsRangeIsRefusedByName)
{
    EXPECT_EQ(WholeNumberOption("--stop", "1", 1, 301), 1);
    EXPECT_EQ(WholeNumberOption("--stop", "301", 1, 301), 301);
    EXPECT_EQ(WholeNumberOption("--missing-fare", "-32768", -32768, 32767), -32768);
    EXPECT_EQ(refusal([] { WholeNumberOption("--stop", "302", 1, 301); }),
              "--stop must be a whole number from 1 to 301, not '302'");
    EXPECT_EQ(refusal([] { WholeNumberOption("--stop", "0", 1, 301); }),
              "--stop must be a whole number from 1 to 301, not '0'");
    // Beyond int: not wrapped round into the range.
    EXPECT_NE(refusal([] { WholeNumberOption("--scale", "4294967297", 1, 4); }), "");
    EXPECT_EQ(refusal([] { WholeNumberOption("--size", "", 0, 3); }),
              "--size must be a whole number from 0 to 3, not ''");
}

TEST(OptionValues, RealNumbersInTheirRange)
{
    EXPECT_DOUBLE_EQ(RealNumberOption("--dwell", "0.5", 0, 3600, "seconds"), 0.5);
    EXPECT_DOUBLE_EQ(RealNumberOption("--dwell", "3600", 0, 3600, "seconds"), 3600);
    EXPECT_DOUBLE_EQ(RealNumberOption("--dwell", "2e1", 0, 3600, "seconds"), 20);
    // The C library's number reading accepts nan and inf, and 1e999 is beyond the largest double,
    // about 1.8e308, so reading a number is not enough: the result must also be finite and in
    // range.
    for (const char *bad : {"-1", "3600.5", "nan", "inf", "", "5s", "1e999"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(refusal([bad] { RealNumberOption("--dwell", bad, 0, 3600, "seconds"); }),
                  std::string("--dwell must be a number of seconds from 0 to 3600, not '") + bad
                      + "'");
    }
    // Without a unit the message says just "a number", and the limits are printed without padding
    // zeros.
    EXPECT_EQ(refusal([] { RealNumberOption("--gain", "x", -1.5, 2); }),
              "--gain must be a number from -1.5 to 2, not 'x'");
}

TEST(OptionValues, PanelDigitsArePaddedToTheLists)
{
    // Two digits in a field of five get three zeros in front; a full field comes back as it is.
    EXPECT_EQ(PanelDigitsOption("--route", "12", 5), "00012");
    EXPECT_EQ(PanelDigitsOption("--route", "99999", 5), "99999");
    // A leading blank is refused here although WholeNumber accepts one, as each character must be
    // a digit.
    for (const char *bad : {"", "123456", "-1", "1a", " 1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(refusal([bad] { PanelDigitsOption("--route", bad, 5); }),
                  "--route must be 1 to 5 digits");
    }
}

} // namespace
} // namespace fb::tool
