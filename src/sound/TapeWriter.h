#pragma once

#include "sound/TapeRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace fb {

struct TapeWriteError
{
    int line = 0; // 1-based record
    std::string message;
};

// The bytes of a tape file as the simulator reads it: Shift-JIS, CR LF, one
// "text",stepflag,soundflag line per record. Refuses a text that Shift-JIS cannot hold (naming
// the character) or that holds a line break.
std::optional<TapeWriteError> EncodeTapeFile(const std::vector<TapeRecord> &records,
                                             std::string &bytes);

// The first character of a UTF-8 text that Shift-JIS (code page 932) cannot hold; "" when it
// holds them all.
std::string FirstCharacterNotInCp932(const std::string &utf8);

} // namespace fb
