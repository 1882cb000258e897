/*
 * Turns the text of command-line options into checked values. WholeNumber reports bad text by an
 * empty result, and WholeNumberOption adds the range and the error message. The Option functions
 * throw on text they cannot take; SectionOption, however, pulls a number outside the range to its
 * nearest end instead of refusing it.
 */
#include "OptionValues.h"

#include "route/RouteRules.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace fb::tool {

namespace {

std::string quoted(const std::string &text)
{
    return "'" + text + "'";
}

// "-1.5" rather than "-1.500000"; ranges are written as a person would.
std::string numberText(double value)
{
    std::string text = std::to_string(value);
    // std::to_string gives six decimals, so "3.000000" is cut to "3." and then to "3". The point
    // stops the cut, which is why "10.000000" keeps the zero of its 10.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

std::optional<long> WholeNumber(const std::string &text)
{
    if (text.empty())
        return std::nullopt;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    char *end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The three tests catch text without digits, text with something after the number such as
    // "12x", and a value too large for a long.
    if (end == text.c_str() || *end != '\0' || errno == ERANGE)
        return std::nullopt;
    return value;
}

int WholeNumberOption(const std::string &option, const std::string &text, int low, int high)
{
    const std::optional<long> value = WholeNumber(text);
    // The range is compared as long, before the cast to int, so a large value is refused and not
    // cut down.
    if (!value || *value < low || *value > high)
        throw std::invalid_argument(option + " must be a whole number from " + std::to_string(low)
                                    + " to " + std::to_string(high) + ", not " + quoted(text));
    return static_cast<int>(*value);
}

double RealNumberOption(const std::string &option, const std::string &text, double low, double high,
                        const std::string &unit)
{
    errno = 0;
    char *end = nullptr;
    // Empty text skips strtod and leaves end null, so the test below must ask for empty text
    // before it looks at *end.
    const double value = text.empty() ? NAN : std::strtod(text.c_str(), &end);
    // NaN fails both comparisons.
    if (text.empty() || *end != '\0' || errno == ERANGE || !(value >= low && value <= high))
        throw std::invalid_argument(option + " must be a number" + (unit.empty() ? "" : " of ")
                                    + unit + " from " + numberText(low) + " to " + numberText(high)
                                    + ", not " + quoted(text));
    return value;
}

int16_t SectionOption(const std::string &text)
{
    const size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // A lone sign has size 1 and sign 1, and empty text has 0 and 0; both are refused here, so
    // text[0] below has a character to read.
    if (text.size() == sign || text.find_first_not_of("0123456789", sign) != std::string::npos)
        throw std::invalid_argument("--section must be a whole number, not " + quoted(text));
    // The size of a negative number does not matter: "-5" and "-400" are both clamped as 0.
    if (text[0] == '-')
        return ClampSection(0);
    // Read as route setting reads the panel's digits: the value stops at the 16-bit top.
    return ClampSection(SectionValue(text.substr(sign)));
}

std::string PanelDigitsOption(const std::string &option, const std::string &text, size_t places)
{
    // The length test also guards the padding below: with more digits than places, the unsigned
    // subtraction would wrap to a huge count.
    if (text.empty() || text.size() > places
        || text.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument(option + " must be 1 to " + std::to_string(places) + " digits");
    return std::string(places - text.size(), '0') + text;
}

BoardLook LookOption(const std::string &text)
{
    const std::optional<BoardLook> look = BoardLookNamed(text);
    if (!look)
        throw std::invalid_argument("--look takes lcd or led, not '" + text + "'");
    return *look;
}

const char *const LookOptionHelp = "The board's look: lcd, the liquid-crystal one, or led, lit on "
                                   "black (default: the simulator's, from its options file).";

} // namespace fb::tool
