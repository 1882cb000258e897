#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace fb::test {

// A standard MIDI file (format 0, one track) as bytes. At the default tempo and division one
// tick is 500000 / 480 microseconds, about 1.04 ms.
struct SmfNote
{
    uint8_t key;
    uint8_t velocity;
    uint32_t start; // ticks
    uint32_t length; // ticks
};

inline std::string SmfBytes(const std::vector<SmfNote> &notes, uint8_t program = 0,
                            uint16_t division = 480, uint32_t tempo = 500000)
{
    struct Event
    {
        uint32_t tick;
        std::string bytes;
    };
    std::vector<Event> events;
    for (const SmfNote &n : notes) {
        events.push_back(
            {n.start, {'\x90', static_cast<char>(n.key), static_cast<char>(n.velocity)}});
        events.push_back({n.start + n.length, {'\x80', static_cast<char>(n.key), '\x40'}});
    }
    // Offs before ons at the same tick, so a repeated key is not cut at once.
    std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.bytes[0] < b.bytes[0];
    });
    const auto be = [](uint32_t v, int n) {
        std::string s;
        for (int i = n - 1; i >= 0; --i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        return s;
    };
    const auto varLen = [](uint32_t v) {
        std::string s(1, static_cast<char>(v & 0x7f));
        while ((v >>= 7) != 0)
            s.insert(s.begin(), static_cast<char>(0x80 | (v & 0x7f)));
        return s;
    };
    std::string track;
    track += varLen(0) + "\xff\x51\x03" + be(tempo, 3);
    track += varLen(0) + "\xc0" + std::string(1, static_cast<char>(program));
    uint32_t now = 0;
    for (const Event &e : events) {
        track += varLen(e.tick - now) + e.bytes;
        now = e.tick;
    }
    track += varLen(0) + std::string("\xff\x2f\x00", 3);
    return std::string("MThd") + be(6, 4) + be(0, 2) + be(1, 2) + be(division, 2) + "MTrk"
        + be(static_cast<uint32_t>(track.size()), 4) + track;
}

} // namespace fb::test
