/*
 * Writes fare records as CSV lines and reads them back. Reading goes in layers: ParseFareCsv
 * strips a byte-order mark, readRow splits one row into text fields, and parseNumber converts
 * everything after the name. The line counter is shared between the rows, because a quoted name
 * may span several lines. The first faulty row ends the reading, and the rows before it stay in
 * the output.
 */
#include "FareCsv.h"

#include <cerrno>
#include <cstdlib>
#include <istream>
#include <limits>

namespace fb {

namespace {

// Quotes a field that would not survive being read back as it stands. A name such as A"B,C becomes
// "A""B,C".
std::string quoted(const std::string &field)
{
    // A leading byte-order mark would be taken for the file's own on the first line.
    const bool plain = field.find_first_of(",\"\r\n") == std::string::npos
        && (field.empty() || (field.front() != ' ' && field.back() != ' '))
        && field.compare(0, 3, "\xEF\xBB\xBF") != 0;
    if (plain)
        return field;
    std::string out = "\"";
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// One row's fields; false at the end of the input. Tracks the line count.
bool readRow(std::istream &in, std::vector<std::string> &fields, int &line,
             std::optional<FareCsvError> &error)
{
    fields.clear();
    if (in.peek() == std::char_traits<char>::eof())
        return false;
    // Errors name the line where the row begins, even when line breaks inside quotes have moved
    // the counter on.
    const int startLine = line;
    std::string field;
    bool inQuotes = false;
    // Remembers that the current field had quotes after they close, so that "AB"C and "AB""" are
    // told apart: the first is refused, the second is a doubled quote.
    bool wasQuoted = false;
    char c;
    while (in.get(c)) {
        if (inQuotes) {
            if (c == '"') {
                // Two quotes in a row stand for one quote in the text; a single one closes the
                // field.
                if (in.peek() == '"') {
                    in.get(c);
                    field += '"';
                } else {
                    inQuotes = false;
                }
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == '"') {
            // A quote may only open a field, so AB"C is refused.
            if (!field.empty() || wasQuoted) {
                error = FareCsvError {startLine, "a quote inside an unquoted field"};
                return false;
            }
            inQuotes = wasQuoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
            wasQuoted = false;
        } else if (c == '\n') {
            ++line;
            break;
        } else if (c == '\r') {
            // A carriage return is dropped as half of a CR LF line end; one before anything else,
            // the end of the input included, is an error.
            if (in.peek() != '\n') {
                error = FareCsvError {startLine, "a lone carriage return"};
                return false;
            }
        } else if (wasQuoted) {
            error = FareCsvError {startLine, "text after a closing quote"};
            return false;
        } else {
            field += c;
        }
    }
    if (inQuotes) {
        error = FareCsvError {startLine, "a quoted field is not closed"};
        return false;
    }
    // The last field has no comma after it, so it is added here. A row ending in a comma thus gets
    // an empty last field.
    fields.push_back(field);
    return true;
}

// Strips spaces and accepts a decimal number that fits 16 bits; blank text counts as 0. So " 12 "
// gives 12, while "12a", "+5" and "40000" are refused and leave value untouched.
bool parseNumber(std::string text, int16_t &value)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        value = 0;
        return true;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    char *end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The range is compared in long, before the narrowing cast could wrap the number. The last
    // test refuses a leading plus or tab, which strtol would accept.
    if (*end != '\0' || errno == ERANGE || v < std::numeric_limits<int16_t>::min()
        || v > std::numeric_limits<int16_t>::max() || text.find_first_of("+ \t") == 0)
        return false;
    value = static_cast<int16_t>(v);
    return true;
}

} // namespace

std::string FareCsvLine(const FareRecord &record)
{
    std::string line = quoted(record.Name) + "," + std::to_string(record.TicketNo);
    for (int16_t cell : record.Cells)
        line += "," + std::to_string(cell);
    return line;
}

std::optional<FareCsvError> ParseFareCsv(std::istream &in, std::vector<FareCsvRow> &rows)
{
    rows.clear();
    // A byte-order mark from a spreadsheet is no part of the first name; other text that
    // starts with its first byte (full-width and half-width forms) is.
    if (in.peek() == 0xEF) {
        const std::istream::pos_type start = in.tellg();
        char bom[3] = {};
        in.read(bom, 3);
        if (std::string(bom, static_cast<size_t>(in.gcount())) != "\xEF\xBB\xBF") {
            // A file shorter than three bytes has set the end and fail flags, and seekg would fail
            // without clearing them first. The stream must be seekable for this step.
            in.clear();
            in.seekg(start);
        }
    }
    int line = 1;
    std::vector<std::string> fields;
    std::optional<FareCsvError> error;
    for (;;) {
        const int startLine = line;
        // False means either the end of the input or a fault; error, returned after the loop,
        // tells which.
        if (!readRow(in, fields, line, error))
            break;
        // A blank line arrives as one empty field.
        if (fields.size() == 1 && fields[0].empty())
            continue;
        if (fields.size() < 2)
            return FareCsvError {startLine, "a row needs at least a name and a ticket number"};
        if (fields.size() > 152)
            return FareCsvError {startLine,
                                 "more than 150 cells (" + std::to_string(fields.size() - 2) + ")"};
        FareCsvRow row;
        row.line = startLine;
        row.record.Name = fields[0];
        // Field 1 is the ticket number and field 2 is Cells[0], so a full row has 152 fields.
        // Cells without a field keep their initial 0.
        for (size_t f = 1; f < fields.size(); ++f) {
            int16_t value = 0;
            if (!parseNumber(fields[f], value)) {
                const std::string what
                    = f == 1 ? "the ticket number" : "cell " + std::to_string(f - 1);
                return FareCsvError {startLine,
                                     what + " \"" + fields[f]
                                         + "\" is no whole number from -32768 to 32767"};
            }
            if (f == 1)
                row.record.TicketNo = value;
            else
                row.record.Cells[f - 2] = value;
        }
        rows.push_back(std::move(row));
    }
    return error;
}

} // namespace fb
