#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace fb::test {

// Writes a 16-bit PCM WAV holding one value in every sample: 8192 reads back as 0.25 exactly,
// so sums of channels can be checked to the bit.
inline void WriteConstantWav(const std::string &path, int16_t value, int frames, int rate = 44100,
                             int channels = 2)
{
    std::string bytes;
    const auto put = [&bytes](uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    bytes += "RIFF";
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate * channels * 2), 4);
    put(static_cast<uint32_t>(channels * 2), 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    for (int i = 0; i < frames * channels; ++i)
        put(static_cast<uint16_t>(value), 2);
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace fb::test
