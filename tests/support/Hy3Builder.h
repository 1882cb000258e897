#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fb::test {

// Builds the bytes of a fare data file, well-formed or broken on purpose.
class Hy3Builder
{
public:
    // A stop with a Shift-JIS name (raw bytes) and the given cells (data column -> value).
    Hy3Builder &stop(const std::string &cp932Name, int16_t ticketNo,
                     const std::map<int, int16_t> &cells = {})
    {
        Stop s {cp932Name, ticketNo, {}};
        for (const auto &[column, value] : cells)
            s.cells.at(static_cast<size_t>(column - 1)) = value;
        m_stops.push_back(s);
        return *this;
    }
    // n stops named "S<r>" with ticket number r and Cells[i] = r * 1000 + i for i = 1..40.
    Hy3Builder &numberedStops(int n)
    {
        for (int r = 1; r <= n; ++r) {
            std::map<int, int16_t> cells;
            for (int i = 1; i <= 40; ++i)
                cells[i] = static_cast<int16_t>(r * 1000 + i);
            stop("S" + std::to_string(r), static_cast<int16_t>(r), cells);
        }
        return *this;
    }
    // The count written, instead of the number of stops.
    Hy3Builder &count(int16_t n)
    {
        m_count = n;
        return *this;
    }
    // Bytes after the last stop.
    Hy3Builder &tail(const std::string &bytes)
    {
        m_tail = bytes;
        return *this;
    }
    // Cuts the file to its first n bytes.
    Hy3Builder &truncate(size_t n)
    {
        m_truncate = n;
        return *this;
    }

    std::string bytes() const
    {
        std::string out;
        put(out, m_count ? *m_count : static_cast<int>(m_stops.size()));
        for (const Stop &s : m_stops) {
            put(out, static_cast<int>(s.name.size()));
            out += s.name;
            put(out, s.ticketNo);
            for (int16_t c : s.cells)
                put(out, c);
        }
        out += m_tail;
        if (m_truncate && *m_truncate < out.size())
            out.resize(*m_truncate);
        return out;
    }

    void write(const std::string &path) const { std::ofstream(path, std::ios::binary) << bytes(); }

private:
    struct Stop
    {
        std::string name;
        int16_t ticketNo;
        std::array<int16_t, 150> cells {};
    };
    static void put(std::string &out, int v)
    {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>((v >> 8) & 0xFF));
    }

    std::vector<Stop> m_stops;
    std::optional<int16_t> m_count;
    std::string m_tail;
    std::optional<size_t> m_truncate;
};

} // namespace fb::test
