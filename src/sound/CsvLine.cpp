/*
 * Reads and writes the lines of a small CSV format. TextLines cuts a text into lines, SplitCsvLine
 * turns one line into fields, and CsvField does the reverse for one field, quoting what
 * SplitCsvLine would otherwise trim or refuse. The lines are views into the caller's text, which
 * must outlive them.
 */
#include "CsvLine.h"

#include "base/Text.h"

namespace fb {

bool SplitCsvLine(std::string_view line, std::vector<std::string> &fields, std::string &error)
{
    fields.clear();
    size_t pos = 0;
    for (;;) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        std::string field;
        if (pos < line.size() && line[pos] == '"') {
            bool closed = false;
            for (++pos; pos < line.size(); ++pos) {
                // Inside quotes commas and blanks are plain text, and a doubled quote stands for
                // one: "a""b" gives a"b.
                if (line[pos] != '"') {
                    field += line[pos];
                } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    closed = true;
                    ++pos;
                    break;
                }
            }
            if (!closed) {
                error = "a quoted field is not closed";
                return false;
            }
            while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
                ++pos;
            if (pos < line.size() && line[pos] != ',') {
                error = "text after a closing quote";
                return false;
            }
        } else {
            const size_t comma = line.find(',', pos);
            const std::string_view raw = line.substr(
                pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
            if (raw.find('"') != std::string_view::npos) {
                error = "a quote inside a field that is not quoted";
                return false;
            }
            field = Trim(std::string(raw));
            pos = comma == std::string_view::npos ? line.size() : comma;
        }
        // Here pos is at a comma or at the end of the line. A comma at the very end therefore
        // opens one more, empty field: "a," gives two fields, and an empty line gives one. After a
        // failure, fields still holds those read before it.
        fields.push_back(std::move(field));
        if (pos >= line.size())
            return true;
        ++pos; // the comma
    }
}

std::string CsvField(const std::string &text)
{
    // The same blanks that SplitCsvLine skips around a field; unquoted, they would be lost on
    // reading.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // A byte-order mark in front would be taken for the file's own on its first line.
    const bool plain = text.find_first_of(",\"") == std::string::npos
        && (text.empty() || (!blank(text.front()) && !blank(text.back()) && text.front() != '#'))
        && text.compare(0, 3, "\xEF\xBB\xBF") != 0;
    if (plain)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::vector<std::string_view> TextLines(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    // A line end that closes the text adds no empty line, but blank lines between others stay:
    // "a\n" gives one line, "a\n\nb" three.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace fb
