/*
 * Works out what setting a route needs: a file name and a section from typed digits, the refusals
 * for a record count, and late-night fares. The functions keep no state between calls, and results
 * too large for 16 bits are held at the limit.
 */
#include "RouteRules.h"

#include <cctype>
#include <filesystem>
#include <limits>

namespace fb {

const char *const NoRouteDataMessage = "指定した系統のデータがありません...";
const char *const ZeroCountMessage = "指定した系統はデータの数が0(未登録)の可能性があります...";
const char *const SectionTooLargeMessage
    = "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.";

namespace {

// The run of digits after leading blanks.
std::string leadingDigits(const std::string &text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    size_t end = i;
    // isdigit is undefined for a negative char, which a byte of UTF-8 text can be, hence the cast.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    return text.substr(i, end - i);
}

} // namespace

std::string NoRouteDataText(const std::string &path)
{
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(std::filesystem::u8path(path), ec);
    return std::string(NoRouteDataMessage) + "\r\n" + (ec ? path : full.u8string());
}

std::string RouteFileName(const std::string &routeNo)
{
    const std::string digits = leadingDigits(routeNo);
    // 007 gives 7; all zeros, or no digits, give 0.
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

int16_t SectionValue(const std::string &text)
{
    int value = 0;
    for (char c : leadingDigits(text)) {
        value = value * 10 + (c - '0');
        // Checked after each digit, so value stays at or below 327679 and cannot overflow an int.
        if (value > std::numeric_limits<int16_t>::max())
            return std::numeric_limits<int16_t>::max();
    }
    return static_cast<int16_t>(value);
}

// A negative section passes through unchanged.
int16_t ClampSection(int16_t section)
{
    if (section == 0)
        return 1;
    if (section >= 301)
        return 300;
    return section;
}

std::optional<std::string> CountRefusal(int16_t count, int16_t section)
{
    if (count == 0)
        return std::string(ZeroCountMessage);
    // With 10 records, section 9 passes and section 10 is refused.
    if (count - 1 < section)
        return std::string(SectionTooLargeMessage);
    return std::nullopt;
}

std::string WithSeparator(const std::string &folder)
{
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\')
        return folder;
    return folder + "/";
}

int16_t LateNightFare(int16_t fare)
{
    // -1 is kept and not doubled to -2, while 20000 would double to 40000 and gives 32767.
    if (fare == -1)
        return fare;
    const int doubled = 2 * static_cast<int>(fare);
    if (doubled > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (doubled < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(doubled);
}

} // namespace fb
