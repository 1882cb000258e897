#include "ReadingsFile.h"

#include "base/Text.h"
#include "base/Utf8.h"
#include "sound/CsvLine.h"

#include <algorithm>
#include <istream>
#include <limits>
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

// The city a "# city: 室蘭市" comment names; "" for any other line.
std::string cityOf(std::string_view line)
{
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string_view::npos || line[hash] != '#')
        return {};
    std::string rest = Trim(std::string(line.substr(hash + 1)));
    if (rest.size() < 5 || rest[4] != ':')
        return {};
    for (size_t i = 0; i < 4; ++i)
        rest[i] = static_cast<char>(rest[i] >= 'A' && rest[i] <= 'Z' ? rest[i] + 32 : rest[i]);
    return rest.compare(0, 4, "city") == 0 ? Trim(rest.substr(5)) : std::string();
}

std::string withoutBreaks(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A reading without the line breaks and tabs a feed may leave in it (a CR in a quoted field).
std::string cleaned(std::string reading)
{
    std::replace(reading.begin(), reading.end(), '\t', ' ');
    return Trim(withoutBreaks(std::move(reading)));
}

// The entry of a line, or false with the reason.
bool parseLine(std::string_view line, SpokenReading &entry, std::string &error)
{
    if (line.size() > MaxReadingsLine) {
        error = "the line is longer than " + std::to_string(MaxReadingsLine) + " bytes";
        return false;
    }
    if (!IsUtf8(std::string(line))) {
        error = "the line is not UTF-8 text";
        return false;
    }
    std::vector<std::string> fields;
    if (!SplitCsvLine(line, fields, error))
        return false;
    if (fields.size() >= 2) {
        fields[0] = withoutBreaks(std::move(fields[0]));
        fields[1] = cleaned(std::move(fields[1]));
    }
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
    static const std::u32string marks
        = U"ー〜～~・･ 　、。，．,.()（）[]［］【】「」『』〔〕〈〉《》-－";
    bool kana = false;
    char32_t c = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        if (!NextUtf8(utf8, pos, c))
            return false;
        const bool isKana = (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA)
            || (c >= 0xFF66 && c <= 0xFF9D);
        const bool isMark = (c >= 0x309B && c <= 0x309E) || (c >= 0x30FB && c <= 0x30FE)
            || c == 0xFF9E || c == 0xFF9F || marks.find(c) != std::u32string::npos;
        const bool isAlphanumeric = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z')
            || (c >= U'a' && c <= U'z') || (c >= 0xFF10 && c <= 0xFF19)
            || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
        if (!isKana && !isMark && !isAlphanumeric)
            return false;
        kana = kana || isKana;
    }
    return kana;
}

std::string CityLine(const std::string &city)
{
    return "# city: " + city;
}

namespace {

// One line after another into a file's content; number counts from 1.
void addLine(std::string_view line, int number, ReadingsFileContent &content)
{
    if (isComment(line)) {
        const std::string city = cityOf(line);
        if (!city.empty()
            && std::find(content.cities.begin(), content.cities.end(), city)
                == content.cities.end())
            content.cities.push_back(city);
        return;
    }
    SpokenReading entry;
    std::string error;
    if (!parseLine(line, entry, error))
        content.problems.push_back({number, error});
    else if (!(content.entries.empty() && content.problems.empty() && isHeader(entry)))
        content.entries.push_back(std::move(entry));
}

} // namespace

ReadingsFileContent ParseReadingsFile(const std::string &bytes)
{
    ReadingsFileContent content;
    const std::vector<std::string_view> lines = TextLines(bytes);
    for (size_t i = 0; i < lines.size(); ++i)
        addLine(lines[i], static_cast<int>(i + 1), content);
    return content;
}

bool ReadReadingsFile(std::istream &in, ReadingsFileContent &content)
{
    content = {};
    // A line a little longer than any that is used: a longer one is never held whole.
    std::vector<char> buffer(MaxReadingsLine + 3);
    for (int number = 1;; ++number) {
        in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<size_t>(in.gcount());
        size_t length = got;
        if (in.fail() && got == buffer.size() - 1) {
            // Too long: the rest of the line is skipped.
            in.clear();
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        } else if (in.fail()) {
            break; // the end, or a failed read
        } else if (!in.eof()) {
            length = got - 1; // the line break was read too
        }
        std::string_view line(buffer.data(), length);
        if (number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF")
            line.remove_prefix(3);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        addLine(line, number, content);
        if (in.eof())
            break;
    }
    return !in.bad();
}

std::string MergeReadingsFile(const std::string &existing, const std::vector<SpokenReading> &given,
                              const std::string &city)
{
    // A line break inside a name or a reading would cut its line in two.
    std::vector<SpokenReading> entries;
    for (const SpokenReading &entry : given)
        entries.push_back({withoutBreaks(entry.written), cleaned(entry.reading)});
    std::map<std::string, std::string> wanted;
    for (const SpokenReading &entry : entries)
        wanted[entry.written] = entry.reading;
    const bool crlf = existing.find("\r\n") != std::string::npos;
    const std::string end = crlf ? "\r\n" : "\n";
    const auto lineOf = [](const std::string &written, const std::string &reading) {
        return CsvField(written) + "," + CsvField(reading);
    };
    const std::vector<std::string_view> lines = TextLines(existing);
    // The new city goes after the cities already named, or first.
    bool cityNamed = city.empty();
    size_t cityAfter = 0; // the number of lines before it
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string named = cityOf(lines[i]);
        cityNamed = cityNamed || named == city;
        if (!named.empty())
            cityAfter = i + 1;
    }

    std::string out = existing.compare(0, 3, "\xEF\xBB\xBF") == 0 ? "\xEF\xBB\xBF" : "";
    std::set<std::string> written;
    bool headerPlace = true; // a header is still possible, as ParseReadingsFile judges it
    for (size_t i = 0; i <= lines.size(); ++i) {
        if (i == cityAfter && !cityNamed)
            out += CityLine(city) + end;
        if (i == lines.size())
            break;
        const std::string_view line = lines[i];
        SpokenReading entry;
        std::string error;
        const bool parsed = !isComment(line) && parseLine(line, entry, error);
        const bool header = headerPlace && parsed && isHeader(entry);
        if (!isComment(line))
            headerPlace = header;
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
        if (written.insert(entry.written).second)
            out += lineOf(entry.written, wanted[entry.written]) + end;
    }
    return out;
}

} // namespace fb
