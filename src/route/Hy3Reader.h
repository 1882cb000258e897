#pragma once

#include "platform/AppError.h"
#include "route/FareRecord.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace fb {

// Reads a fare data file (.hy3) from a stream in two stages, so that the caller can check the
// record count before any record is read: a little-endian signed 16-bit count, then the records
// (name length, Shift-JIS name, ticket number, 150 cells). A failed read leaves the error.
class Hy3Reader
{
public:
    // label names the file in error descriptions.
    Hy3Reader(std::istream &in, std::string label);

    bool ReadCount(int16_t &count);
    // Reads count records (none for a count below 1) and keeps the first keep of them in
    // records; the rest are read only to check that they are whole. Bytes after the last
    // record are never looked at.
    bool ReadRecords(int16_t count, std::vector<FareRecord> &records, size_t keep);

    const AppError &Error() const { return *m_error; }

private:
    bool readBytes(char *to, size_t n, const std::string &what);
    bool skipBytes(size_t n, const std::string &what);
    bool fail(const std::string &what);

    std::istream &m_in;
    std::string m_label;
    std::optional<AppError> m_error;
};

// The existence test before a fare data file is read: nothing for a readable file, the
// file-not-found error for a missing one, another error for a folder or a file that cannot be
// opened. Never creates a file.
std::optional<AppError> TestFareFile(const std::string &path);

} // namespace fb
