/*
 * Reads a tape from raw Shift-JIS bytes in three steps: the bytes are cut into lines, each line
 * into fields, and the first three fields become a record. Text is converted to UTF-8 after the
 * splitting. Each line read adds one record, even an empty one, so record i belongs to line i + 1.
 */
#include "TapeFile.h"

#include "base/ShiftJis.h"
#include "base/Text.h"

#include <charconv>

namespace fb {

namespace {

// A line end at the very end of the bytes adds no empty line, but one in the middle does:
// "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> splitLines(const std::string &bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
        // Takes CR LF as one line end; otherwise the LF would count as an empty line of its own.
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

// Comma and quote never occur inside a Shift-JIS double-byte character, so the split works on
// the raw bytes.
std::vector<std::string> splitFields(const std::string &line)
{
    std::vector<std::string> fields;
    size_t pos = 0;
    // Each pass reads one field and leaves pos at its comma, or at npos after the last. A comma at
    // the end of the line therefore gives one more, empty field.
    for (;;) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        std::string field;
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            // Quoted text keeps its spaces and commas, and "a ""b""" becomes a "b". Without a
            // closing quote the field runs to the end of the line.
            for (; pos < line.size(); ++pos) {
                if (line[pos] != '"') {
                    field += line[pos];
                } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    ++pos;
                    break;
                }
            }
            // Anything between the closing quote and the comma is dropped.
            pos = line.find(',', pos);
        } else {
            const size_t comma = line.find(',', pos);
            field = Trim(
                line.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
            pos = comma;
        }
        fields.push_back(field);
        if (pos == std::string::npos)
            return fields;
        ++pos;
    }
}

// An empty field counts as 0. The plus sign is skipped by hand because from_chars does not accept
// one, and a lone "+" is left in place to fail.
bool readFlag(const std::string &field, int16_t &value)
{
    const std::string text = Trim(field);
    if (text.empty()) {
        value = 0;
        return true;
    }
    const char *begin = text.data();
    if (*begin == '+' && text.size() > 1)
        ++begin;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Both tests are needed: "32768" fails by its range, while "12x" parses as 12 but stops before
    // the end.
    return ec == std::errc() && ptr == end;
}

} // namespace

TapeFileContent ReadTapeFile(const std::string &bytes)
{
    TapeFileContent content;
    const std::vector<std::string> lines = splitLines(bytes);
    content.lineCount = static_cast<int32_t>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> fields = splitFields(lines[i]);
        TapeRecord record;
        if (fields.size() >= 3) {
            int16_t step = 0;
            int16_t sound = 0;
            // Kept apart from the sound flag's result so that the message can name the flag that
            // failed.
            const bool stepOk = readFlag(fields[1], step);
            if (!stepOk || !readFlag(fields[2], sound)) {
                content.failedLine = static_cast<int32_t>(i + 1);
                content.error = "line " + std::to_string(i + 1) + ": the "
                    + (stepOk ? "sound" : "step") + " flag \""
                    + FromCp932(stepOk ? fields[2] : fields[1])
                    + "\" is not a number from -32768 to 32767";
                // The records before this line stay in the result, and lineCount still covers the
                // whole file.
                return content;
            }
            record.Text = FromCp932(fields[0]);
            record.StepFlag = step;
            record.SoundFlag = sound;
        }
        content.records.push_back(record);
    }
    return content;
}

} // namespace fb
