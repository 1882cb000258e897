/*
 * Parses a handwritten tape strictly: a line is either blank or must give exactly three fields
 * with two valid flags. Each line passes the checks in order, from UTF-8 to the split, the field
 * count and the flags, and the first failure ends the parse. The records read before it remain in
 * the result.
 */
#include "TapeSource.h"

#include "base/Utf8.h"
#include "sound/CsvLine.h"

#include <charconv>

namespace fb {

namespace {

// Unlike an empty flag in a tape file, an empty text fails here. Spaces are not trimmed, so "1 "
// fails because parsing stops before the end.
bool readFlag(const std::string &text, int16_t &value)
{
    const char *begin = text.data();
    const char *end = text.data() + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

} // namespace

TapeSourceContent ParseTapeSource(const std::string &bytes)
{
    TapeSourceContent content;
    const std::vector<std::string_view> lines = TextLines(bytes);
    // Returns a copy of the content with the error filled in, so a caller's return ends the parse
    // in one step.
    const auto fail = [&](size_t i, const std::string &message) {
        content.errorLine = static_cast<int>(i + 1);
        content.error = message;
        return content;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (!IsUtf8(std::string(line)))
            return fail(i, "the line is not UTF-8 text");
        std::vector<std::string> fields;
        std::string error;
        if (!SplitCsvLine(line, fields, error))
            return fail(i, error);
        if (fields.size() < 3)
            return fail(i, "a line needs three fields: \"text\",stepflag,soundflag");
        if (fields.size() > 3)
            return fail(i, "more than three fields (put a text with commas in double quotes)");
        TapeRecord record;
        record.Text = fields[0];
        for (int f = 1; f <= 2; ++f) {
            // The reference lets one loop fill both flags; the record is added after both have
            // parsed.
            int16_t &flag = f == 1 ? record.StepFlag : record.SoundFlag;
            if (!readFlag(fields[static_cast<size_t>(f)], flag))
                return fail(i,
                            std::string("the ") + (f == 1 ? "step" : "sound") + " flag \""
                                + fields[static_cast<size_t>(f)]
                                + "\" is not a whole number from -32768 to 32767");
        }
        content.records.push_back(std::move(record));
    }
    return content;
}

} // namespace fb
