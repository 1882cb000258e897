#pragma once

#include "sound/TapeRecord.h"

#include <string>
#include <vector>

namespace fb {

// The UTF-8 form of a tape, as it is written by hand: one "text",stepflag,soundflag line per
// announcement, LF or CR LF, a byte-order mark allowed, empty lines skipped.
struct TapeSourceContent
{
    std::vector<TapeRecord> records;
    int errorLine = 0; // 1-based; 0 when every line was read
    std::string error;

    bool ok() const { return error.empty(); }
};

// Reads every line; stops at the first that is not UTF-8, lacks a field, has more than three,
// or holds a flag that is not a whole 16-bit number.
TapeSourceContent ParseTapeSource(const std::string &bytes);

} // namespace fb
