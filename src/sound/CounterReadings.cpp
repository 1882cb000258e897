#include "CounterReadings.h"

#include "base/Utf8.h"
#include "sound/NumberReader.h"
#include "sound/ReadingText.h"

#include <array>
#include <cstring>
#include <optional>

namespace fb {

namespace {

struct Counter
{
    std::array<const char *, 6> written; // its written forms; the first is its name
    const char *plain; // the counter's own reading after most digits
    // The last digit and the counter together where they change: index 1..9, and 10 for a
    // number ending in 0 after a non-zero tens digit; nullptr where the plain reading holds.
    std::array<const char *, 11> changed;
};

// Longer written forms first, so that 番地 is taken before 番. The kana forms are read only in
// the readings of a readings file (あらかわ1ちょうめ).
const Counter Counters[] = {
    // 箇 is written ヶ, ヵ, ケ, カ or か before 月, 所 and 国; 1, 6, 8 and 10 change before it.
    {{"ヶ月", "ヵ月", "ケ月", "カ月", "か月", "箇月"},
     "カゲツ",
     {nullptr, "イッカゲツ", nullptr, nullptr, nullptr, nullptr, "ロッカゲツ", nullptr,
      "ハッカゲツ", nullptr, "ジュッカゲツ"}},
    {{"ヶ所", "ヵ所", "ケ所", "カ所", "か所", "箇所"},
     "カショ",
     {nullptr, "イッカショ", nullptr, nullptr, nullptr, nullptr, "ロッカショ", nullptr,
      "ハッカショ", nullptr, "ジュッカショ"}},
    {{"ヶ国", "ヵ国", "ケ国", "カ国", "か国", "箇国"},
     "カコク",
     {nullptr, "イッカコク", nullptr, nullptr, nullptr, nullptr, "ロッカコク", nullptr,
      "ハッカコク", nullptr, "ジュッカコク"}},
    // 1, 3, 6, 8 and 10 change before ちょうめ.
    {{"丁目", "チョウメ"},
     "チョウメ",
     {nullptr, "イッチョウメ", nullptr, "サンチョウメ", nullptr, nullptr, "ロクチョウメ", nullptr,
      "ハッチョウメ", nullptr, "ジュッチョウメ"}},
    {{"番地", "バンチ"},
     "バンチ",
     {nullptr, nullptr, nullptr, nullptr, "ヨンバンチ", nullptr, nullptr, "ナナバンチ", nullptr,
      "キュウバンチ", nullptr}},
    {{"番", "バン"},
     "バン",
     {nullptr, nullptr, nullptr, nullptr, "ヨンバン", nullptr, nullptr, "ナナバン", nullptr,
      "キュウバン", nullptr}},
    {{"号", "ゴウ"},
     "ゴウ",
     {nullptr, nullptr, nullptr, nullptr, "ヨンゴウ", nullptr, nullptr, "ナナゴウ", nullptr,
      "キュウゴウ", nullptr}},
    {{"条", "ジョウ"},
     "ジョウ",
     {nullptr, nullptr, nullptr, nullptr, "ヨジョウ", nullptr, nullptr, "シチジョウ", nullptr,
      "クジョウ", nullptr}},
    {{"区"},
     "ク",
     {nullptr, "イック", nullptr, nullptr, nullptr, nullptr, "ロック", nullptr, "ハック", nullptr,
      "ジュック"}},
    {{"線"},
     "セン",
     {nullptr, "イッセン", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ハッセン",
      nullptr, "ジュッセン"}},
    {{"本"},
     "ホン",
     {nullptr, "イッポン", nullptr, "サンボン", nullptr, nullptr, "ロッポン", nullptr, "ハッポン",
      nullptr, "ジュッポン"}},
    {{"分"},
     "フン",
     {nullptr, "イップン", nullptr, "サンプン", "ヨンプン", nullptr, "ロップン", nullptr,
      "ハップン", nullptr, "ジュップン"}},
    {{"時"},
     "ジ",
     {nullptr, nullptr, nullptr, nullptr, "ヨジ", nullptr, nullptr, "シチジ", nullptr, "クジ",
      nullptr}},
};

// Indexed by digit. ReadCounter cuts one of these off the end of what ReadNumber returns; where
// the spelling there differs, the counter gets its plain reading instead.
const std::array<const char *, 10> DigitNames
    = {"ゼロ", "イチ", "ニ", "サン", "ヨン", "ゴ", "ロク", "ナナ", "ハチ", "キュウ"};

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int kanjiDigit(char32_t c)
{
    // A numeral's place in this string is its value, so the order must stay.
    static const std::u32string digits = U"〇一二三四五六七八九";
    const size_t at = digits.find(c);
    return at == std::u32string::npos ? -1 : static_cast<int>(at);
}

int kanjiUnit(char32_t c)
{
    return c == U'十' ? 10 : c == U'百' ? 100 : c == U'千' ? 1000 : c == U'万' ? 10000 : 0;
}

// A run of kanji numerals as ASCII digits: 十一 → 11, 二千三 → 2003, 一〇 → 10.
std::optional<std::string> kanjiNumber(const std::u32string &run)
{
    // A run of digits alone is copied place by place, which keeps leading zeros: 〇五 gives "05".
    bool positional = true;
    for (char32_t c : run)
        positional = positional && kanjiDigit(c) >= 0;
    if (positional) {
        std::string digits;
        for (char32_t c : run)
            digits += static_cast<char>('0' + kanjiDigit(c));
        return digits;
    }
    // total holds the finished 万 groups, section the group being built, and digit a numeral still
    // waiting for its unit, -1 when there is none. 十二万三 goes through section 10, digit 2, total
    // 120000 and digit 3 to 120003.
    long total = 0;
    long section = 0;
    int digit = -1;
    for (char32_t c : run) {
        if (const int d = kanjiDigit(c); d >= 0) {
            if (digit >= 0)
                return std::nullopt; // 二三十: no number
            digit = d;
        } else if (const int unit = kanjiUnit(c); unit == 10000) {
            section += digit >= 0 ? digit : 0;
            total += (section == 0 ? 1 : section) * 10000;
            section = 0;
            digit = -1;
        } else {
            // A unit with no digit before it counts once: 百十 is 110.
            section += (digit >= 0 ? digit : 1) * unit;
            digit = -1;
        }
    }
    return std::to_string(total + section + (digit >= 0 ? digit : 0));
}

bool isKanaForm(const char *form)
{
    const std::u32string text = DecodeUtf8(form);
    for (char32_t c : text) {
        if (c < 0x30A1 || c > 0x30FC)
            return false;
    }
    return true;
}

// The counter whose written form starts at pos, and the form's length in bytes.
const Counter *counterAt(const std::string &text, size_t pos, bool kana, size_t &length)
{
    for (const Counter &counter : Counters) {
        for (const char *form : counter.written) {
            if (!form || (isKanaForm(form) && !kana))
                continue;
            const size_t size = std::char_traits<char>::length(form);
            if (text.compare(pos, size, form) != 0)
                continue;
            // A kana form must end where a word may: チョウメ of チョウメン is none.
            const std::u32string next = DecodeUtf8(text.substr(pos + size, 3));
            if (isKanaForm(form) && !next.empty() && next[0] >= 0x30A1 && next[0] <= 0x30FC)
                continue;
            length = size;
            return &counter;
        }
    }
    return nullptr;
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string ReadCounter(const std::string &digits, const std::string &counterText)
{
    const Counter *counter = nullptr;
    for (const Counter &c : Counters) {
        for (const char *form : c.written) {
            if (form && counterText == form)
                counter = &c;
        }
    }
    if (!counter || digits.empty())
        return {};
    const std::string number = ReadNumber(digits);
    const int last = digits.back() - '0';
    const bool tens = last == 0 && digits.size() >= 2 && digits[digits.size() - 2] != '0';
    const int slot = last != 0 ? last : tens ? 10 : 0;
    const std::string ending = slot == 10 ? "ジュウ" : DigitNames[static_cast<size_t>(last)];
    const char *changed = counter->changed[static_cast<size_t>(slot)];
    if (slot == 0 || !changed || !endsWith(number, ending))
        return number + counter->plain;
    return number.substr(0, number.size() - ending.size()) + changed;
}

namespace {

// The number that starts at pos, its end into end: a run of ASCII digits (not after a point,
// which makes it a fraction) or of kanji numerals. None, with end past the run of digits after
// a point or at pos, when there is none.
std::optional<std::string> numberAt(const std::string &text, size_t pos, size_t &end)
{
    end = pos;
    if (isAsciiDigit(text[pos])) {
        while (end < text.size() && isAsciiDigit(text[end]))
            ++end;
        if (pos == 0 || text[pos - 1] != '.')
            return text.substr(pos, end - pos);
        return std::nullopt;
    }
    std::u32string run;
    while (end < text.size()) {
        const size_t width = (static_cast<unsigned char>(text[end]) & 0xF0) == 0xE0 ? 3 : 0;
        if (width == 0)
            break;
        const std::u32string c = DecodeUtf8(text.substr(end, width));
        const bool numeral = c.size() == 1
            && (kanjiDigit(c[0]) >= 0 || (kanjiUnit(c[0]) > 0 && (c[0] != U'万' || !run.empty())));
        if (!numeral)
            break;
        run += c;
        end += width;
    }
    if (run.empty())
        return std::nullopt;
    return kanjiNumber(run);
}

} // namespace

std::vector<ReadingPiece> ReadCountersIn(const std::string &text, bool kanaForms)
{
    std::vector<ReadingPiece> pieces;
    std::string between;
    const auto flush = [&] {
        if (!between.empty())
            pieces.push_back({std::move(between), false});
        between.clear();
    };
    for (size_t pos = 0; pos < text.size();) {
        size_t end = pos;
        const std::optional<std::string> digits = numberAt(text, pos, end);
        size_t length = 0;
        const Counter *counter = end > pos ? counterAt(text, end, kanaForms, length) : nullptr;
        // 十分 is mostly じゅうぶん, "enough" (十分ご注意ください): the dictionary reads it.
        if (counter && text.compare(pos, end - pos, "十") == 0
            && std::string(counter->written[0]) == "分")
            counter = nullptr;
        // A fire brigade's company (第七分団) is no minute.
        if (counter && std::string(counter->written[0]) == "分"
            && text.compare(end + length, std::strlen("団"), "団") == 0)
            counter = nullptr;
        if (digits && counter) {
            flush();
            pieces.push_back({ReadCounter(*digits, counter->written[0]), true});
            pos = end + length;
            continue;
        }
        // Not a counted number: the whole run goes on as it is.
        const size_t next = end > pos ? end : pos + 1;
        between.append(text, pos, next - pos);
        pos = next;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            between += text[pos++];
    }
    flush();
    return pieces;
}

} // namespace fb
