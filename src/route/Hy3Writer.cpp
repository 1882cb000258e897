/*
 * Builds a whole fare file in memory: the record count, then for each record the name length,
 * name, ticket number and cells. The bytes are usable only when no error is returned, since a
 * refused record leaves the earlier ones in the buffer.
 */
#include "Hy3Writer.h"

#include "base/ShiftJis.h"

#include <cstdint>
#include <limits>

namespace fb {

namespace {

void appendInt16(std::string &out, int value)
{
    // Low byte first. Conversion to unsigned keeps the 16-bit pattern: -1 becomes FF FF, and a
    // length of 40000 becomes 40 9C.
    const auto u = static_cast<uint16_t>(value);
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
}

} // namespace

std::optional<Hy3WriteError> EncodeHy3(const std::vector<FareRecord> &records, std::string &bytes)
{
    bytes.clear();
    if (records.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        return Hy3WriteError {
            0, "too many stops: " + std::to_string(records.size()) + " (at most 32767)"};
    appendInt16(bytes, static_cast<int>(records.size()));
    for (size_t r = 0; r < records.size(); ++r) {
        const FareRecord &record = records[r];
        const int number = static_cast<int>(r) + 1;
        std::string name;
        if (!ToCp932(record.Name, name))
            return Hy3WriteError {number,
                                  "the name \"" + record.Name
                                      + "\" holds a character that Shift-JIS cannot hold"};
        // Measured after conversion, because the length field counts Shift-JIS bytes, not UTF-8
        // bytes.
        if (name.size() > std::numeric_limits<uint16_t>::max())
            return Hy3WriteError {number, "the name is longer than 65535 bytes"};
        appendInt16(bytes, static_cast<int>(name.size()));
        bytes += name;
        appendInt16(bytes, record.TicketNo);
        for (int16_t cell : record.Cells)
            appendInt16(bytes, cell);
    }
    return std::nullopt;
}

} // namespace fb
