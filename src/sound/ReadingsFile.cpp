/*
 * Readings files are parsed and rewritten here, with the same line rules for both. parseLine
 * validates one line; ParseReadingsFile collects its results as entries or problems, and
 * MergeReadingsFile uses it to find the lines to replace while copying the rest. Both skip
 * comments through isComment and accept a header only ahead of other content, so a merge treats a
 * line as the parser would.
 */
#include "ReadingsFile.h"

#include "base/Utf8.h"
#include "sound/CsvLine.h"

#include <map>
#include <set>

namespace fb {

namespace {

bool isComment(std::string_view line)
{
    // Blank lines count as comments too, so they are neither entries nor problems.
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

// The entry of a line, or false with the reason.
bool parseLine(std::string_view line, SpokenReading &entry, std::string &error)
{
    if (!IsUtf8(std::string(line))) {
        error = "the line is not UTF-8 text";
        return false;
    }
    std::vector<std::string> fields;
    if (!SplitCsvLine(line, fields, error))
        return false;
    // Surplus empty fields at the end are dropped, so "a,b,," still has two. Stopping at two lets
    // "a," fail on its empty reading instead of on the field count.
    while (fields.size() > 2 && fields.back().empty())
        fields.pop_back();
    if (fields.size() != 2) {
        error = "a line needs two fields, the written form and its reading";
        return false;
    }
    if (fields[0].empty()) {
        error = "the written form is empty";
        return false;
    }
    if (!IsKanaReading(fields[1])) {
        error = "the reading \"" + fields[1] + "\" is not hiragana or katakana";
        return false;
    }
    entry = {fields[0], fields[1]};
    return true;
}

bool isHeader(const SpokenReading &entry)
{
    return entry.written == "表記" && entry.reading == "よみ";
}

} // namespace

bool IsKanaReading(const std::string &utf8)
{
    // Marks and spaces are allowed but do not suffice: "ー" alone returns false, as does an empty
    // string.
    bool kana = false;
    char32_t c = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        if (!NextUtf8(utf8, pos, c))
            return false;
        const bool isKana = (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA);
        const bool isMark = (c >= 0x309D && c <= 0x309E) || (c >= 0x30FB && c <= 0x30FE);
        if (!isKana && !isMark && c != U' ' && c != 0x3000)
            return false;
        kana = kana || isKana;
    }
    return kana;
}

ReadingsFileContent ParseReadingsFile(const std::string &bytes)
{
    ReadingsFileContent content;
    const std::vector<std::string_view> lines = TextLines(bytes);
    // The index runs over all lines, skipped ones included, so a problem's number matches the
    // line's place in the file, counted from 1.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isComment(lines[i]))
            continue;
        SpokenReading entry;
        std::string error;
        if (!parseLine(lines[i], entry, error))
            content.problems.push_back({static_cast<int>(i + 1), error});
        else if (!(content.entries.empty() && content.problems.empty() && isHeader(entry)))
            content.entries.push_back(std::move(entry));
    }
    return content;
}

std::string MergeReadingsFile(const std::string &existing,
                              const std::vector<SpokenReading> &entries)
{
    // When entries repeats a written form, its last reading is the one used.
    std::map<std::string, std::string> wanted;
    for (const SpokenReading &entry : entries)
        wanted[entry.written] = entry.reading;
    // A single CR LF anywhere selects CR LF for the lines written.
    const bool crlf = existing.find("\r\n") != std::string::npos;
    const std::string end = crlf ? "\r\n" : "\n";
    const auto lineOf = [](const std::string &written, const std::string &reading) {
        return CsvField(written) + "," + CsvField(reading);
    };

    std::string out = existing.compare(0, 3, "\xEF\xBB\xBF") == 0 ? "\xEF\xBB\xBF" : "";
    std::set<std::string> written;
    bool headerPlace = true; // a header is still possible, as ParseReadingsFile judges it
    for (std::string_view line : TextLines(existing)) {
        SpokenReading entry;
        std::string error;
        // A malformed line leaves parsed false, so it falls through to the copy below.
        const bool parsed = !isComment(line) && parseLine(line, entry, error);
        const bool header = headerPlace && parsed && isHeader(entry);
        // Comments leave the flag alone and a header keeps it set; any other line, even a
        // malformed one, ends the header's place.
        if (!isComment(line))
            headerPlace = header;
        // A header is copied even if entries contains its written form.
        if (parsed && !header && wanted.count(entry.written)) {
            // The first line of the name takes the new reading; later ones would undo it.
            if (written.insert(entry.written).second)
                out += lineOf(entry.written, wanted[entry.written]) + end;
            continue;
        }
        // A line whose own text ends in CR needs CR LF after it to keep that CR.
        out += std::string(line) + (!line.empty() && line.back() == '\r' ? "\r\n" : end);
    }
    for (const SpokenReading &entry : entries) {
        // The set also holds names replaced above, so only new ones are appended, each once: (A,
        // x) and (A, y) merged into an empty text give the single line A,y.
        if (written.insert(entry.written).second)
            out += lineOf(entry.written, wanted[entry.written]) + end;
    }
    return out;
}

} // namespace fb
