#pragma once

#include "route/FareRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace fb {

// Why records could not be written: the 1-based record and the reason.
struct Hy3WriteError
{
    int record = 0;
    std::string message;
};

// The bytes of a fare data file holding records, names in Shift-JIS. Refuses a name that
// Shift-JIS cannot hold or that is too long, and more records than the count can say.
std::optional<Hy3WriteError> EncodeHy3(const std::vector<FareRecord> &records, std::string &bytes);

} // namespace fb
