#include "CsvReader.h"

#include "base/LineScan.h"
#include "base/Text.h"

#include <algorithm>
#include <cstring>

namespace fb {

namespace {

// Whether field column of a line without quotes equals value; only that field is looked at.
bool plainFieldIs(const char *line, const char *end, int column, std::string_view value)
{
    const char *start = line;
    for (int i = 0; i < column && start; ++i) {
        const auto *comma
            = static_cast<const char *>(std::memchr(start, ',', static_cast<size_t>(end - start)));
        start = comma ? comma + 1 : nullptr;
    }
    if (!start)
        return false;
    const auto *comma
        = static_cast<const char *>(std::memchr(start, ',', static_cast<size_t>(end - start)));
    return std::string_view(start, static_cast<size_t>((comma ? comma : end) - start)) == value;
}

} // namespace

CsvReader::CsvReader(std::istream &in, std::string name, size_t chunkSize, size_t lineLimit)
    : m_in(in)
    , m_name(std::move(name))
    , m_chunkSize(std::max<size_t>(chunkSize, 4))
    , m_lineLimit(lineLimit)
    , m_buffer(m_chunkSize)
{ }

// Keeps the unread bytes and appends at least one more chunk, reading on until the first line
// end is known; false when nothing more came or the line is too long.
bool CsvReader::fill()
{
    bool more = readChunk();
    while (more && !m_lineEndKnown)
        more = readChunk();
    if (!m_lineEndKnown && !m_failed)
        m_lineEndKnown = true; // a file of one line without an end
    return more || (m_pos < m_end && !m_failed);
}

bool CsvReader::readChunk()
{
    if (m_eof)
        return false;
    // More is wanted only while the unread bytes are one line that has not ended.
    if (m_end - m_pos > m_lineLimit)
        return failAt(m_line, tooLong());
    m_quoteAt = std::string::npos;
    if (m_pos > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    if (m_buffer.size() - m_end < m_chunkSize / 2)
        m_buffer.resize(m_buffer.size() * 2);
    m_in.read(m_buffer.data() + m_end, static_cast<std::streamsize>(m_buffer.size() - m_end));
    const auto got = static_cast<size_t>(m_in.gcount());
    if (got == 0 || !m_in)
        m_eof = true;
    m_end += got;
    if (!m_started && m_end - m_pos >= 3) {
        m_started = true;
        if (std::memcmp(m_buffer.data() + m_pos, "\xEF\xBB\xBF", 3) == 0)
            m_pos += 3;
    } else if (m_eof) {
        m_started = true;
    }
    if (!m_lineEndKnown && m_started)
        findLineEnd();
    return got > 0;
}

// The first line end outside quotes tells whether lines end in CR alone.
void CsvReader::findLineEnd()
{
    bool quoted = false;
    for (size_t i = m_pos; i < m_end; ++i) {
        const char c = m_buffer[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            if (c == '\r' && i + 1 == m_end && !m_eof)
                return; // the next byte decides
            m_newline = c == '\r' && (i + 1 == m_end || m_buffer[i + 1] != '\n') ? '\r' : '\n';
            m_lineEndKnown = true;
            return;
        }
    }
}

std::string CsvReader::Where() const
{
    return m_name + ":" + std::to_string(m_recordLine) + ": ";
}

std::string CsvReader::Error() const
{
    if (!m_failed)
        return {};
    if (m_errorLine == 0)
        return m_name + ": " + m_errorText;
    return m_name + ":" + std::to_string(m_errorLine) + ": " + m_errorText;
}

std::string CsvReader::tooLong() const
{
    return "a line longer than " + std::to_string(m_lineLimit)
        + " bytes, more than a table's line holds";
}

bool CsvReader::failAt(int line, const std::string &message)
{
    m_fields.clear();
    m_failed = true;
    m_errorLine = line;
    m_errorText = message;
    // Nothing more is read.
    m_pos = m_end;
    m_eof = true;
    return false;
}

bool CsvReader::fail(const std::string &message)
{
    return failAt(m_recordLine, message);
}

bool CsvReader::ReadHeader()
{
    if (!Next()) {
        if (!Failed())
            failAt(0, "the file is empty; it needs a header line");
        return false;
    }
    m_header.clear();
    for (std::string_view field : m_fields)
        m_header.push_back(Trim(std::string(field)));
    return true;
}

int CsvReader::Column(std::string_view name) const
{
    for (size_t i = 0; i < m_header.size(); ++i) {
        if (m_header[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string_view CsvReader::Field(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= m_fields.size())
        return {};
    return m_fields[static_cast<size_t>(column)];
}

bool CsvReader::checkFieldCount()
{
    if (m_header.empty() || m_fields.size() <= m_header.size())
        return true;
    // Trailing empty fields come of a comma too many and say nothing.
    for (size_t i = m_header.size(); i < m_fields.size(); ++i) {
        if (!m_fields[i].empty())
            return fail(std::to_string(m_fields.size()) + " fields, but the header names "
                        + std::to_string(m_header.size()));
    }
    m_fields.resize(m_header.size());
    return true;
}

// Splits a line that holds no quote, in place.
bool CsvReader::splitPlainLine(const char *begin, const char *end)
{
    m_fields.clear();
    const char *start = begin;
    for (;;) {
        const auto *comma
            = static_cast<const char *>(std::memchr(start, ',', static_cast<size_t>(end - start)));
        if (!comma) {
            m_fields.emplace_back(start, static_cast<size_t>(end - start));
            break;
        }
        m_fields.emplace_back(start, static_cast<size_t>(comma - start));
        start = comma + 1;
    }
    return checkFieldCount();
}

// A byte inside quotes; false when it was the closing quote.
bool CsvReader::takeQuoted(char c)
{
    if (c != '"') {
        if (c == m_newline)
            ++m_line;
        m_storage += c;
        return true;
    }
    if (m_pos == m_end)
        fill();
    if (m_pos < m_end && m_buffer[m_pos] == '"') {
        m_storage += '"';
        ++m_pos;
        return true;
    }
    return false;
}

// The general case: a record from m_pos that may hold quoted fields and span lines.
bool CsvReader::parseRecord()
{
    m_storage.clear();
    m_spans.clear();
    m_recordLine = m_line;
    size_t fieldStart = 0;
    size_t length = 0;
    bool quoted = false; // inside quotes
    bool closed = false; // after a field's closing quote
    for (;;) {
        if (m_pos == m_end && !fill()) {
            if (Failed())
                return false;
            if (quoted)
                return fail("a quoted field is not closed");
            break;
        }
        if (++length > m_lineLimit)
            return fail(tooLong());
        const char c = m_buffer[m_pos++];
        if (quoted) {
            closed = !takeQuoted(c);
            quoted = !closed;
            continue;
        }
        if (c == ',') {
            m_spans.emplace_back(fieldStart, m_storage.size() - fieldStart);
            fieldStart = m_storage.size();
            closed = false;
        } else if (c == m_newline) {
            ++m_line;
            break;
        } else if (c == '\r' && (m_pos < m_end || fill()) && m_buffer[m_pos] == '\n') {
            continue; // the CR of a CR LF
        } else if (closed) {
            if (c != ' ' && c != '\t')
                return fail("text after a closing quote");
        } else if (c == '"') {
            // Spaces before the opening quote are no part of the field.
            if (m_storage.find_first_not_of(" \t", fieldStart) != std::string::npos)
                return fail("a quote inside a field that does not start with one");
            m_storage.resize(fieldStart);
            quoted = true;
        } else {
            m_storage += c;
        }
    }
    m_spans.emplace_back(fieldStart, m_storage.size() - fieldStart);
    m_fields.clear();
    for (const auto &[start, size] : m_spans)
        m_fields.emplace_back(m_storage.data() + start, size);
    return checkFieldCount();
}

bool CsvReader::Next()
{
    return NextWhere(-1, {});
}

// Whether the bytes from m_pos to end hold a quote; the next quote's place is kept, so that a
// file without quotes is searched once per chunk, not once per line.
bool CsvReader::quoteBefore(size_t end)
{
    if (m_quoteAt == std::string::npos || m_quoteAt < m_pos) {
        const auto *quote
            = static_cast<const char *>(std::memchr(m_buffer.data() + m_pos, '"', m_end - m_pos));
        m_quoteAt = quote ? static_cast<size_t>(quote - m_buffer.data()) : m_end;
    }
    return m_quoteAt < end;
}

// Moves m_pos to the next line that starts with value and a comma, or to a line with a quote,
// which only the full parse can judge, or to the end. The lines between are skipped by a
// substring search, counted but never looked at one by one.
void CsvReader::skipToLineStarting(std::string_view value)
{
    // The comma is left out of the search so that the last byte tried is the value's own.
    const std::string needle = m_newline + std::string(value);
    for (;;) {
        if (m_pos == m_end && !fill())
            return;
        const char *base = m_buffer.data();
        if (m_end - m_pos < needle.size() && !m_eof) {
            fill();
            continue;
        }
        if (std::string_view(base + m_pos, m_end - m_pos).substr(0, needle.size() - 1)
            == std::string_view(needle).substr(1))
            return; // a candidate: the caller compares the whole field
        size_t limit = m_end;
        if (quoteBefore(m_end)) {
            const char *lastEnd = FindLastByte(base + m_pos, base + m_quoteAt, m_newline);
            limit = lastEnd ? static_cast<size_t>(lastEnd - base) + 1 : m_pos;
        }
        const char *found = FindBytes(base + m_pos, base + limit, needle);
        size_t next = 0;
        if (found) {
            next = static_cast<size_t>(found - base) + 1;
        } else if (limit < m_end || m_eof) {
            next = limit;
        } else {
            const char *lastEnd = FindLastByte(base + m_pos, base + m_end, m_newline);
            next = lastEnd ? static_cast<size_t>(lastEnd - base) + 1 : m_pos;
        }
        m_line += static_cast<int>(CountByte(base + m_pos, base + next, m_newline));
        m_pos = next;
        if (found || limit < m_end || m_eof)
            return;
        fill();
    }
}

bool CsvReader::NextWhere(int column, std::string_view value)
{
    if (Failed() || (!m_lineEndKnown && !fill()))
        return false;
    // An unquoted field holds no comma, quote or line end, so only a quoted field can hold
    // such a value.
    const bool plainMayMatch
        = column < 0 || value.find_first_of(std::string {',', '"', m_newline}) == std::string::npos;
    const bool search = column == 0 && plainMayMatch && !value.empty() && m_header.size() > 1;
    for (;;) {
        if (search)
            skipToLineStarting(value);
        if (m_pos == m_end && !fill())
            return false;
        const char *line = m_buffer.data() + m_pos;
        const auto *newline
            = static_cast<const char *>(std::memchr(line, m_newline, m_end - m_pos));
        if (!newline && !m_eof) {
            fill();
            continue;
        }
        const char *lineEnd = newline ? newline : m_buffer.data() + m_end;
        const size_t length = static_cast<size_t>(lineEnd - line);
        if (quoteBefore(m_pos + length)) {
            if (!parseRecord())
                return false;
            const bool blank = m_fields.size() == 1 && m_fields[0].empty();
            if (!blank && (column < 0 || Field(column) == value))
                return true;
            continue;
        }
        if (length > m_lineLimit)
            return failAt(m_line, tooLong());
        m_recordLine = m_line;
        m_pos += length + (newline ? 1 : 0);
        if (newline)
            ++m_line;
        const char *end = lineEnd;
        if (m_newline == '\n' && end > line && end[-1] == '\r')
            --end;
        if (end == line || (column >= 0 && !plainMayMatch))
            continue;
        // The common case, a file searched by its first column, needs no split at all.
        if (column == 0) {
            const auto lineSize = static_cast<size_t>(end - line);
            if (lineSize < value.size() || std::memcmp(line, value.data(), value.size()) != 0
                || (lineSize > value.size() && line[value.size()] != ','))
                continue;
        } else if (column > 0 && !plainFieldIs(line, end, column, value)) {
            continue;
        }
        return splitPlainLine(line, end);
    }
}

} // namespace fb
