/*
 * Handles the text level of Qt's INI format with the standard library alone. QtIniLines splits the
 * bytes into numbered key lines whose values stay raw, QtIniUnescape turns such a value into plain
 * text, and QtIniEscape does the reverse. Because the steps are separate, a caller can keep and
 * rewrite a value it does not understand.
 */
#include "QtIniText.h"

#include <cstdint>

namespace fb {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string trimmed(const std::string &text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Takes LF, CR and CR LF as line ends. Empty lines are kept so that the line numbers stay right:
// "a\r\n\nb" gives "a", "" and "b". A last line without an ending counts too.
std::vector<std::string> splitLines(const std::string &bytes)
{
    std::vector<std::string> lines;
    // A byte-order mark is not part of the first key.
    size_t start = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    for (size_t i = start; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Three bytes are enough because unescapeOne stops at 0xFFFF. For example, 0x3042 becomes E3 81
// 82.
void appendUtf8(std::string &out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The escape at raw[i] (just after the backslash) onto out; returns the index of its last
// character.
size_t unescapeOne(const std::string &raw, size_t i, std::string &out)
{
    // The two strings are matched by position, so a change to one needs the same change in the
    // other.
    static const std::string from = "abfnrtv\"'?\\";
    static const std::string to = "\a\b\f\n\r\t\v\"'?\\";
    const char c = raw[i];
    if (const size_t k = from.find(c); k != std::string::npos) {
        out += to[k];
        return i;
    }
    const bool hex = c == 'x';
    const int base = hex ? 16 : 8;
    size_t j = hex ? i + 1 : i;
    uint32_t code = 0;
    for (; j < raw.size(); ++j) {
        const int digit = hexValue(raw[j]);
        // A digit that would take the code past 16 bits is left as text: \x12345 gives 0x1234
        // followed by "5". In octal the base test also ends the number at an 8 or 9.
        if (digit < 0 || digit >= base || code > 0xFFF)
            break;
        code = code * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
    }
    if (j == (hex ? i + 1 : i)) {
        out += c; // not an escape QSettings knows: the character itself
        return i;
    }
    appendUtf8(out, code);
    // The last character and not the one after it, because the loop in QtIniUnescape adds one
    // itself.
    return j - 1;
}

// An @, at least one letter, then a bracket that closes at the end: "@Variant(x)" matches, while
// "@home" and "@(x)" are ordinary text.
bool isTypedValue(const std::string &text)
{
    if (text.size() < 3 || text[0] != '@' || text.back() != ')')
        return false;
    size_t i = 1;
    while (i < text.size()
           && ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z')))
        ++i;
    return i > 1 && i < text.size() && text[i] == '(';
}

std::string hexEscape(unsigned char c)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "\\x";
    if (c >= 16)
        text += digits[c >> 4];
    return text + digits[c & 15];
}

} // namespace

std::vector<QtIniLine> QtIniLines(const std::string &bytes)
{
    std::vector<QtIniLine> result;
    std::string section = "General";
    size_t number = 0;
    for (const std::string &physical : splitLines(bytes)) {
        ++number;
        const std::string line = trimmed(physical);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        QtIniLine entry;
        entry.Number = number;
        const size_t equals = line.find('=');
        // A lone "[" fails the second test, so size() - 2 cannot go below zero. A section line
        // only changes the state for the keys after it and adds no entry.
        if (line[0] == '[' && line.back() == ']') {
            section = trimmed(line.substr(1, line.size() - 2));
            continue;
        }
        // The first equals sign divides the line, so a value may contain more of them. "=x" has no
        // key and is reported as a problem.
        if (equals == std::string::npos || trimmed(line.substr(0, equals)).empty()) {
            entry.Problem = "\"" + line + "\" is neither [section] nor key=value; ignored";
        } else {
            entry.Section = section;
            entry.Key = trimmed(line.substr(0, equals));
            entry.RawValue = trimmed(line.substr(equals + 1));
        }
        result.push_back(std::move(entry));
    }
    return result;
}

std::optional<std::string> QtIniUnescape(const std::string &raw)
{
    std::string text;
    size_t kept = 0; // the text up to its last character that is not an unquoted blank
    bool quoted = false;
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < raw.size()) {
            i = unescapeOne(raw, i + 1, text);
        } else if (!quoted && c == ';') {
            break;
        } else if (!quoted && c == ',') {
            return std::nullopt;
        } else if (!quoted && isBlank(c)) {
            // Blanks go in for now but do not move kept, so those at the end are cut by the
            // resize. With "a b ; note" the text is "a b " at the semicolon and kept is 3, which
            // leaves "a b".
            if (!text.empty())
                text += c;
            continue;
        } else {
            text += c;
        }
        kept = text.size();
    }
    text.resize(kept);
    // Must come before the typed value test: "@@Variant(x)" is the escaped form of the text
    // "@Variant(x)".
    if (text.rfind("@@", 0) == 0)
        return text.substr(1);
    if (isTypedValue(text))
        return std::nullopt;
    return text;
}

std::string QtIniEscape(const std::string &text)
{
    static const std::string from = "\a\b\f\n\r\t\v\"\\";
    static const std::string to = "abfnrtv\"\\";
    // Doubles a leading @, which QtIniUnescape takes off again.
    std::string out = text.rfind('@', 0) == 0 ? "@" : "";
    // Blanks at either end would be trimmed on reading unless they are quoted.
    bool quotes = !text.empty() && (isBlank(text.front()) || isBlank(text.back()));
    bool escapeHexDigit = false; // a digit after a \x escape would join it
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 1 followed by "a" is written \x1\x61, since \x1a would read as a single character.
        // The flag stays set, so further hex digits in a row are escaped as well.
        if (escapeHexDigit && hexValue(c) >= 0) {
            out += hexEscape(byte);
            continue;
        }
        escapeHexDigit = false;
        if (const size_t k = from.find(c); k != std::string::npos) {
            out += '\\';
            out += to[k];
        } else if (byte < 0x20 || byte == 0x7F) {
            out += hexEscape(byte);
            escapeHexDigit = true;
        } else {
            // Outside quotes a semicolon would end the value and a comma would make it a list.
            quotes = quotes || c == ';' || c == ',' || c == '=';
            out += c;
        }
    }
    return quotes ? "\"" + out + "\"" : out;
}

} // namespace fb
