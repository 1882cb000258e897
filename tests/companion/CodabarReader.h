#pragma once

#include <QImage>

#include <map>
#include <string>
#include <vector>

namespace fb::test {

// Reads an NW-7 barcode back from one pixel row of a picture: the run lengths of dark and
// light pixels, narrow or wide, seven elements per character. "" when it is no valid code.
// Only the pixels from left up to (not including) right are read; right -1 is the row's end.
inline std::string ReadCodabarRow(const QImage &image, int y, int left = 0, int right = -1)
{
    // Four bars and three spaces per character, 1 = wide.
    static const std::map<std::string, char> table = {
        {"0000011", '0'}, {"0000110", '1'}, {"0001001", '2'}, {"1100000", '3'}, {"0010010", '4'},
        {"1000010", '5'}, {"0100001", '6'}, {"0100100", '7'}, {"0110000", '8'}, {"1001000", '9'},
        {"0001100", '-'}, {"0011000", '$'}, {"1000101", ':'}, {"1010001", '/'}, {"1010100", '.'},
        {"0010101", '+'}, {"0011010", 'A'}, {"0101001", 'B'}, {"0001011", 'C'}, {"0001110", 'D'},
    };
    std::vector<int> runs;
    bool dark = false;
    bool started = false;
    if (right < 0)
        right = image.width();
    for (int x = left; x < right; ++x) {
        const bool d = qGray(image.pixel(x, y)) < 128;
        if (!started) {
            if (!d)
                continue;
            started = true;
            dark = true;
            runs.push_back(0);
        }
        if (d != dark) {
            dark = d;
            runs.push_back(0);
        }
        ++runs.back();
    }
    if (dark == false && !runs.empty())
        runs.pop_back(); // the quiet zone after the last bar
    if (runs.empty() || (runs.size() + 1) % 8 != 0)
        return {};
    int narrow = runs.front();
    for (int r : runs)
        narrow = std::min(narrow, r);
    std::string text;
    for (size_t i = 0; i < runs.size(); i += 8) {
        std::string pattern;
        for (size_t k = 0; k < 7; ++k)
            pattern += runs[i + k] * 2 > narrow * 3 ? '1' : '0';
        const auto it = table.find(pattern);
        if (it == table.end())
            return {};
        text += it->second;
    }
    return text;
}

} // namespace fb::test
