#pragma once

#include "platform/Speech.h"

#include <string>
#include <vector>

namespace fb {

// A readings file (readings.csv of the tape data folder): UTF-8 lines "written,reading", the
// reading in hiragana or katakana; # starts a comment line; a byte-order mark is allowed.
struct ReadingsFileContent
{
    struct Problem
    {
        int line = 0;
        std::string message;
    };
    std::vector<SpokenReading> entries; // in file order; a later line wins over an earlier one
    std::vector<Problem> problems; // the malformed lines, which are left out
};

ReadingsFileContent ParseReadingsFile(const std::string &bytes);

// Whether a reading is kana only: hiragana, katakana, the long-vowel mark, the middle dot and
// spaces, and not empty.
bool IsKanaReading(const std::string &utf8);

// The text of a readings file with these entries put in: a line of the same written form is
// replaced, every other line (comments and malformed lines too) kept, new entries appended.
// The line ends and byte-order mark of the existing text are kept.
std::string MergeReadingsFile(const std::string &existing,
                              const std::vector<SpokenReading> &entries);

} // namespace fb
