#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace fb {

// Cuts a byte stream into lines ended by "\n" (a "\r" before it is dropped), refusing any line
// longer than a limit so that a client cannot make the buffer grow without end.
class LineSplitter
{
public:
    explicit LineSplitter(size_t maxLine)
        : m_maxLine(maxLine)
    { }

    void Feed(const char *data, size_t size) { m_buffer.append(data, size); }
    // The next whole line, without its end; none while the line is still incomplete.
    std::optional<std::string> Next();
    // True once the line being gathered has passed the limit; Next() then gives nothing more.
    bool Overlong() const { return m_overlong; }
    // Whether a whole line is waiting, so that the caller need not read more.
    bool HasLine() const;
    size_t Buffered() const { return m_buffer.size() - m_start; }

private:
    size_t m_maxLine;
    std::string m_buffer;
    size_t m_start = 0; // where the unread part of the buffer begins
    bool m_overlong = false;
};

} // namespace fb
