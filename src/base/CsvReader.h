#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

// Reads CSV as RFC 4180 writes it, one record at a time from a stream: a byte-order mark is
// dropped, lines end in CR LF, LF or CR alone (as old Mac files do; the first line end tells),
// the last one may have none; quoted fields hold commas, doubled quotes and line ends, spaces
// around a quoted field do not count, blank lines are skipped, and spaces around the header's
// names do not count. Fields are views that hold until the next record is read.
//
// A record longer than the line limit is an error, so that a file without line ends is never
// taken into memory whole. A search (NextWhere) does not measure the lines it skips, but stops
// at one it cannot skip within twice the limit.
class CsvReader
{
public:
    static constexpr size_t DefaultChunkSize = 1 << 20;
    static constexpr size_t DefaultLineLimit = 1 << 20;

    // name is the file's name in messages ("stops.txt"). The stream is read chunkSize bytes
    // at a time, at least 4, so that the first read holds a byte-order mark whole.
    CsvReader(std::istream &in, std::string name, size_t chunkSize = DefaultChunkSize,
              size_t lineLimit = DefaultLineLimit);

    // Reads the first record as the header; false, with Error(), when there is none.
    bool ReadHeader();
    const std::vector<std::string> &Header() const { return m_header; }
    // The header column of that name, or -1.
    int Column(std::string_view name) const;

    // The next record; false at the end and on a malformed record (Failed() tells which).
    bool Next();
    // The next record whose field column equals value. Lines without a quote that do not match
    // are skipped without being split, so a large file is scanned at the speed of reading it.
    bool NextWhere(int column, std::string_view value);

    // Field column of the current record; "" for -1 and for columns the record leaves off.
    std::string_view Field(int column) const;
    size_t FieldCount() const { return m_fields.size(); }
    // The line where the current record starts, 1-based.
    int Line() const { return m_recordLine; }
    // "name:line: " for messages about the current record.
    std::string Where() const;

    bool Failed() const { return m_failed; }
    // "name:line: what", or "name: what" for the whole file.
    std::string Error() const;
    // The line of the error, 0 for the whole file, and the error without file and line.
    int ErrorLine() const { return m_errorLine; }
    const std::string &ErrorText() const { return m_errorText; }

private:
    bool fill();
    bool readChunk();
    void findLineEnd();
    bool quoteBefore(size_t end);
    void skipToLineStarting(std::string_view value);
    bool parseRecord();
    bool takeQuoted(char c);
    bool splitPlainLine(const char *begin, const char *end);
    bool checkFieldCount();
    bool fail(const std::string &message);
    bool failAt(int line, const std::string &message);
    std::string tooLong() const;

    std::istream &m_in;
    std::string m_name;
    size_t m_chunkSize;
    size_t m_lineLimit;
    std::vector<char> m_buffer;
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_eof = false;
    size_t m_quoteAt = std::string::npos; // the next quote at or after m_pos, m_end for none
    bool m_started = false;
    bool m_lineEndKnown = false;
    char m_newline = '\n'; // '\r' in a file whose lines end in CR alone
    int m_line = 1; // the line of the next unread byte
    int m_recordLine = 0;
    std::vector<std::string> m_header;
    std::string m_storage; // unquoted field text of a record that needed it
    std::vector<std::pair<size_t, size_t>> m_spans; // into m_storage
    std::vector<std::string_view> m_fields;
    bool m_failed = false;
    int m_errorLine = 0;
    std::string m_errorText;
};

} // namespace fb
