#include "DegitText.h"

#include "base/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fb {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNumericText(const std::string &text)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    }
    return digits > 0 && i == text.size();
}

bool isIntegerText(const std::string &text)
{
    return isNumericText(text) && text.find('.') == std::string::npos;
}

std::string padDigits(std::string digits, bool negative, int width)
{
    // Leading zeros of the value itself do not count: "0012" padded to 3 is "012".
    const size_t firstNonZero = digits.find_first_not_of('0');
    digits = firstNonZero == std::string::npos ? std::string("0") : digits.substr(firstNonZero);
    if (digits.size() < static_cast<size_t>(width))
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    if (negative && digits.find_first_not_of('0') != std::string::npos)
        digits.insert(0, 1, '-');
    return digits;
}

// The value as at least `width` digits. A real is rounded to a whole number first, half away
// from zero, as a pattern of zeros has no place for a fraction.
std::string zeroFilled(const DegitValue &value, double number, int width)
{
    if (const auto *text = std::get_if<std::string>(&value); text && isIntegerText(*text)) {
        // Kept as digits, so a long text is not rounded through a double.
        const bool negative = (*text)[0] == '-';
        const size_t start = (*text)[0] == '-' || (*text)[0] == '+' ? 1 : 0;
        return padDigits(text->substr(start), negative, width);
    }
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(std::round(number)));
    return padDigits(buffer, number < 0, width);
}

// Keeps the last `count` characters, never cutting a UTF-8 sequence.
std::string lastCharacters(const std::string &text, int count)
{
    if (count <= 0)
        return {};
    size_t pos = text.size();
    int kept = 0;
    while (pos > 0 && kept < count) {
        --pos;
        while (pos > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[pos])))
            --pos;
        ++kept;
    }
    return text.substr(pos);
}

} // namespace

std::optional<double> degitNumber(const DegitValue &value)
{
    if (const auto *i = std::get_if<int16_t>(&value))
        return *i;
    if (const auto *d = std::get_if<double>(&value))
        return std::isfinite(*d) ? std::optional<double>(*d) : std::nullopt;
    const auto &text = std::get<std::string>(value);
    if (!isNumericText(text))
        return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

std::string degitPlainText(const DegitValue &value)
{
    if (const auto *i = std::get_if<int16_t>(&value))
        return std::to_string(*i);
    if (const auto *d = std::get_if<double>(&value)) {
        if (*d == 0)
            return "0";
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.15g", *d);
        return buffer;
    }
    return std::get<std::string>(value);
}

std::string degitShownText(const DegitValue &value, const DegitTextRules &rules)
{
    DegitValue copy = value;

    const std::optional<double> number = degitNumber(copy);
    const bool isMinusOne = number && *number == -1;
    const bool isZero = number && *number == 0;
    const auto *text = std::get_if<std::string>(&copy);
    const bool isEmpty = text && text->empty();
    const DegitValue blank = std::string();
    const DegitValue zero = int16_t(0);
    switch (rules.zeroMode) {
    case 0:
        if (isZero)
            copy = blank;
        break;
    case 1:
        if (isZero || isEmpty)
            copy = zero;
        break;
    case 2:
        if (isMinusOne)
            copy = zero;
        else if (isZero)
            copy = blank;
        break;
    case 3:
        if (isMinusOne || isZero || isEmpty)
            copy = zero;
        break;
    default:
        break;
    }

    std::string shown;
    const std::optional<double> filledNumber = degitNumber(copy);
    // A negative width has no meaning as a pattern; it fills nothing.
    if (filledNumber && rules.fillZero > 0)
        shown = zeroFilled(copy, *filledNumber, rules.fillZero);
    else
        shown = degitPlainText(copy);

    // Spaces past the last position are clipped anyway, so at most keta of them are needed.
    const int spaces = std::clamp<int>(rules.shift, 0, std::max<int>(rules.keta, 0));
    shown.append(static_cast<size_t>(spaces), ' ');

    return lastCharacters(shown, rules.keta);
}

} // namespace fb
