#pragma once

#include "sound/TapeRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fb {

// What a tape file's bytes hold: one record per line, read until the first bad line.
struct TapeFileContent
{
    int32_t lineCount = 0;
    std::vector<TapeRecord> records; // the lines read before a failure; all of them otherwise
    int32_t failedLine = 0; // 1-based; 0 when every line was read
    std::string error; // why failedLine could not be read

    bool ok() const { return error.empty(); }
};

// Reads the Shift-JIS text of a tape file. Lines end in CR LF (a lone LF or CR is taken too);
// a line holds the text (optionally in double quotes, "" for a quote inside) and two 16-bit
// integers, comma-separated. A line with fewer than three fields gives an empty record; fields
// after the third are ignored. A number field that is not a 16-bit integer fails the line.
TapeFileContent ReadTapeFile(const std::string &bytes);

} // namespace fb
