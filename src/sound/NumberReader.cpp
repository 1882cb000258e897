/*
 * Katakana readings are built from digit runs by Japanese place value. ReadNumbersIn walks a text,
 * copies everything that is not a digit and passes each run to ReadNumber. That function either
 * spells the digits one by one or cuts the run into groups of four, which readGroup names and
 * beforeCho adjusts in front of the largest unit. The functions share only constant tables, so
 * calls do not affect each other.
 */
#include "NumberReader.h"

#include <array>
#include <utility>

namespace fb {

namespace {

const std::array<const char *, 10> DigitNames
    = {"ゼロ", "イチ", "ニ", "サン", "ヨン", "ゴ", "ロク", "ナナ", "ハチ", "キュウ"};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Each character must be an ASCII digit, since it indexes DigitNames unchecked; callers pass only
// runs already tested with isDigit.
std::string digitByDigit(const std::string &digits)
{
    std::string out;
    for (char c : digits)
        out += DigitNames[static_cast<size_t>(c - '0')];
    return out;
}

// 1..9999; leadingOne says whether a lone thousand takes its イッ (イッセンマン).
std::string readGroup(int value, bool leadingOne)
{
    static const std::array<const char *, 10> thousands
        = {"",       "セン",     "ニセン",   "サンゼン", "ヨンセン",
           "ゴセン", "ロクセン", "ナナセン", "ハッセン", "キュウセン"};
    static const std::array<const char *, 10> hundreds
        = {"",         "ヒャク",     "ニヒャク",   "サンビャク", "ヨンヒャク",
           "ゴヒャク", "ロッピャク", "ナナヒャク", "ハッピャク", "キュウヒャク"};
    static const std::array<const char *, 10> tens
        = {"",         "ジュウ",     "ニジュウ",   "サンジュウ", "ヨンジュウ",
           "ゴジュウ", "ロクジュウ", "ナナジュウ", "ハチジュウ", "キュウジュウ"};
    std::string out;
    const int t = value / 1000;
    // The tables hold an empty string at index 0, so a missing place adds nothing: 1020 gives セン,
    // then nothing for the hundreds, then ニジュウ.
    out += (t == 1 && leadingOne) ? "イッセン" : thousands[static_cast<size_t>(t)];
    out += hundreds[static_cast<size_t>(value / 100 % 10)];
    out += tens[static_cast<size_t>(value / 10 % 10)];
    // The ones digit needs its own test because DigitNames[0] is ゼロ, not empty; without it 20
    // would read ニジュウゼロ.
    if (value % 10 != 0)
        out += DigitNames[static_cast<size_t>(value % 10)];
    return out;
}

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// イチ, ハチ and ジュウ shorten before チョウ.
std::string beforeCho(std::string group)
{
    for (const auto &[full, shortened] : {std::pair<std::string, std::string> {"イチ", "イッ"},
                                          {"ハチ", "ハッ"},
                                          {"ジュウ", "ジュッ"}}) {
        if (endsWith(group, full))
            return group.replace(group.size() - full.size(), full.size(), shortened);
    }
    return group;
}

} // namespace

std::string ReadNumber(const std::string &digits)
{
    if (digits.empty())
        return {};
    if (digits == "0")
        return DigitNames[0];
    // Above 9999兆 numbers have no everyday name: read the digits.
    if (digits[0] == '0' || digits.size() > 16)
        return digitByDigit(digits);
    static const std::array<const char *, 4> units = {"", "マン", "オク", "チョウ"};
    std::string out;
    const size_t groups = (digits.size() + 3) / 4;
    // The first group takes the 1 to 4 digits left over, the later ones exactly four: 12345 has
    // two groups and end starts at 1, giving "1" and "2345".
    size_t end = digits.size() - (groups - 1) * 4;
    size_t start = 0;
    for (size_t g = groups; g-- > 0;) {
        const int value = std::stoi(digits.substr(start, end - start));
        // A zero group loses its unit as well, so 100000000 reads イチオク with no マン after it.
        if (value != 0) {
            std::string group = readGroup(value, g > 0);
            // Index 3 is チョウ, the one unit that changes the sound before it: 8 followed by twelve
            // zeros reads ハッチョウ.
            if (g == 3)
                group = beforeCho(group);
            out += group + units[g];
        }
        start = end;
        end += 4;
    }
    return out;
}

std::string ReadNumbersIn(const std::string &utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        if (!isDigit(utf8[i])) {
            out += utf8[i++];
            continue;
        }
        size_t end = i;
        while (end < utf8.size() && isDigit(utf8[end]))
            ++end;
        out += ReadNumber(utf8.substr(i, end - i));
        // A point counts as decimal only with a digit after it, so "3.14" reads サンテンイチヨン while the
        // point in "3." is copied as text.
        if (end + 1 < utf8.size() && utf8[end] == '.' && isDigit(utf8[end + 1])) {
            size_t fraction = end + 1;
            while (fraction < utf8.size() && isDigit(utf8[fraction]))
                ++fraction;
            out += "テン" + digitByDigit(utf8.substr(end + 1, fraction - end - 1));
            end = fraction;
        }
        i = end;
    }
    return out;
}

} // namespace fb
