/*
 * Decodes the binary fare file front to back, and checks the existence of such a file beforehand.
 * ReadCount must come before ReadRecords, since both take bytes from the same stream position
 * onward. Each read goes through a helper that compares the bytes obtained with those wanted and
 * stores the error on a shortfall, so Error() may be called only after a method has returned
 * false.
 */
#include "Hy3Reader.h"

#include "base/ShiftJis.h"

#include <filesystem>
#include <fstream>
#include <istream>

namespace fb {

namespace {

int16_t int16At(const unsigned char *p)
{
    // Assembled byte by byte, so the result does not depend on the machine's byte order. The bytes
    // FF FF give -1 and 2C 01 give 300.
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

uint16_t uint16At(const unsigned char *p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

constexpr size_t FixedPartSize = 2 + 300; // ticket number and 150 cells

} // namespace

Hy3Reader::Hy3Reader(std::istream &in, std::string label)
    : m_in(in)
    , m_label(std::move(label))
{ }

bool Hy3Reader::ReadCount(int16_t &count)
{
    unsigned char bytes[2];
    if (!readBytes(reinterpret_cast<char *>(bytes), 2, "データの数"))
        return false;
    count = int16At(bytes);
    return true;
}

bool Hy3Reader::ReadRecords(int16_t count, std::vector<FareRecord> &records, size_t keep)
{
    // After a failure records still holds the whole records read before it.
    records.clear();
    for (int r = 1; r <= count; ++r) {
        const std::string what = "レコード " + std::to_string(r) + " / " + std::to_string(count);
        unsigned char lengthBytes[2];
        if (!readBytes(reinterpret_cast<char *>(lengthBytes), 2, what))
            return false;
        // Unsigned, so a name of 32768 bytes or more does not turn negative.
        const uint16_t nameLength = uint16At(lengthBytes);
        // Past keep, the name and fixed part are skipped in one go without decoding.
        if (records.size() >= keep) {
            if (!skipBytes(nameLength + FixedPartSize, what))
                return false;
            continue;
        }
        std::string name(nameLength, '\0');
        unsigned char fixed[FixedPartSize];
        if (!readBytes(name.data(), nameLength, what)
            || !readBytes(reinterpret_cast<char *>(fixed), FixedPartSize, what))
            return false;
        FareRecord record;
        record.Name = FromCp932(name);
        record.TicketNo = int16At(fixed);
        // The ticket number fills bytes 0 and 1, so cell 0 starts at byte 2 and cell 149 at byte
        // 300.
        for (size_t c = 0; c < record.Cells.size(); ++c)
            record.Cells[c] = int16At(fixed + 2 + 2 * c);
        records.push_back(std::move(record));
    }
    return true;
}

bool Hy3Reader::readBytes(char *to, size_t n, const std::string &what)
{
    if (n == 0)
        return true;
    m_in.read(to, static_cast<std::streamsize>(n));
    if (static_cast<size_t>(m_in.gcount()) != n)
        return fail(what);
    return true;
}

bool Hy3Reader::skipBytes(size_t n, const std::string &what)
{
    m_in.ignore(static_cast<std::streamsize>(n));
    // ignore stops quietly at the end of the stream; only the count shows that bytes were lacking.
    if (static_cast<size_t>(m_in.gcount()) != n)
        return fail(what);
    return true;
}

bool Hy3Reader::fail(const std::string &what)
{
    m_error = ReadPastEndError(m_label.empty() ? what : m_label + " " + what);
    return false;
}

std::optional<AppError> TestFareFile(const std::string &path)
{
    // With an error code the status query reports failure without throwing. Failures other than a
    // missing file fall through to the opening test.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return FileNotFoundError(path);
    // Comes before the opening test, because some systems let a folder be opened for reading like
    // a file.
    if (std::filesystem::is_directory(status))
        return AppError(ErrorNumber::PathFileAccess,
                        "パス名が無効です。ファイルではありません。(" + path + ")");
    std::ifstream probe(path, std::ios::binary);
    if (!probe)
        return AppError(ErrorNumber::PathFileAccess, "ファイルを開けません。(" + path + ")");
    return std::nullopt;
}

} // namespace fb
