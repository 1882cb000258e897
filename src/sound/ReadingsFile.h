#pragma once

#include "platform/Speech.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace fb {

// A readings file (readings.csv of the tape data folder): UTF-8 lines "written,reading", the
// reading in kana as feeds write it (IsKanaReading); # starts a comment line, and a comment
// "# city: 室蘭市" names a city whose towns are read as the town list reads them (one line a
// city; the first line's towns win); a byte-order mark is allowed. A line longer than
// MaxReadingsLine bytes is left out.
constexpr size_t MaxReadingsLine = 4096;

struct ReadingsFileContent
{
    struct Problem
    {
        int line = 0;
        std::string message;
    };
    std::vector<SpokenReading> entries; // in file order; a later line wins over an earlier one
    std::vector<Problem> problems; // the malformed lines, which are left out
    std::vector<std::string> cities; // of the "# city:" lines, in file order
};

ReadingsFileContent ParseReadingsFile(const std::string &bytes);
// The same from a stream, one line at a time, so that a huge line never takes memory; false
// when the stream fails to read.
bool ReadReadingsFile(std::istream &in, ReadingsFileContent &content);

// Whether a reading can be spoken as kana: it holds hiragana or katakana (half width too), and
// besides them only what feeds write into readings: the long-vowel mark and wave dashes,
// middle dots (・, ･), brackets, pauses, spaces, digits and Latin letters.
bool IsKanaReading(const std::string &utf8);

// The "# city:" line that names city.
std::string CityLine(const std::string &city);

// The text of a readings file with these entries put in: a line of the same written form is
// replaced, every other line (comments and malformed lines too) kept, new entries appended;
// a city not named yet gets its "# city:" line after the last one (at the top when there is
// none). The line ends and byte-order mark of the existing text are kept.
std::string MergeReadingsFile(const std::string &existing,
                              const std::vector<SpokenReading> &entries,
                              const std::string &city = {});

} // namespace fb
