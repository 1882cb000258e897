/*
 * Turns fare records into CSV lines and back. Writing quotes a field only where its content calls
 * for it. Reading pulls rows from CsvReader, checks their width and numbers, and stops at the
 * first fault, leaving the rows before it in the output list.
 */
#include "FareCsv.h"

#include "base/CsvReader.h"

#include <cerrno>
#include <cstdlib>
#include <istream>
#include <limits>

namespace fb {

namespace {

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
        // A quote inside is doubled: a"b becomes "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

bool parseNumber(std::string text, int16_t &value)
{
    const size_t first = text.find_first_not_of(' ');
    // A field of nothing but spaces is 0 too, the ticket number included.
    if (first == std::string::npos) {
        value = 0;
        return true;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    char *end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    // strtol itself accepts a leading tab or plus sign, so both are refused here. In 12a it stops
    // at the a, which is then not the end of the text.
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
    CsvReader csv(in, "");
    while (csv.Next()) {
        const int line = csv.Line();
        const size_t count = csv.FieldCount();
        if (count < 2)
            return FareCsvError {line, "a row needs at least a name and a ticket number"};
        // The name, the ticket number and 150 cells make 152 fields, which keeps f - 2 below
        // inside Cells.
        if (count > 152)
            return FareCsvError {line, "more than 150 cells (" + std::to_string(count - 2) + ")"};
        FareCsvRow row;
        row.line = line;
        row.record.Name = std::string(csv.Field(0));
        for (size_t f = 1; f < count; ++f) {
            const std::string field(csv.Field(static_cast<int>(f)));
            int16_t value = 0;
            if (!parseNumber(field, value)) {
                const std::string what
                    = f == 1 ? "the ticket number" : "cell " + std::to_string(f - 1);
                return FareCsvError {
                    line, what + " \"" + field + "\" is no whole number from -32768 to 32767"};
            }
            if (f == 1)
                row.record.TicketNo = value;
            else
                row.record.Cells[f - 2] = value;
        }
        rows.push_back(std::move(row));
    }
    // The loop also ends when the reader fails, so a fault must be told from the end of the input.
    if (csv.Failed())
        return FareCsvError {csv.ErrorLine(), csv.ErrorText()};
    return std::nullopt;
}

} // namespace fb
