#include "LineSplitter.h"

namespace fb {

bool LineSplitter::HasLine() const
{
    return !m_overlong && m_buffer.find('\n', m_start) != std::string::npos;
}

std::optional<std::string> LineSplitter::Next()
{
    if (m_overlong)
        return std::nullopt;
    const size_t end = m_buffer.find('\n', m_start);
    if (end == std::string::npos) {
        // The line may still get a "\r" before its "\n".
        if (m_buffer.size() - m_start > m_maxLine + 1)
            m_overlong = true;
        // Keep only the incomplete line, so that the buffer never holds read lines for long.
        m_buffer.erase(0, m_start);
        m_start = 0;
        return std::nullopt;
    }
    size_t length = end - m_start;
    if (length > 0 && m_buffer[end - 1] == '\r')
        --length;
    if (length > m_maxLine) {
        m_overlong = true;
        return std::nullopt;
    }
    std::string line = m_buffer.substr(m_start, length);
    m_start = end + 1;
    if (m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    }
    return line;
}

} // namespace fb
