#pragma once

#include "route/FareRecord.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace fb {

// A fare table as UTF-8 CSV: one line per stop, the name, the ticket number and the 150 cells.
// Names with commas, quotes or line breaks are quoted with doubled quotes inside.

// One stop's line, without the line end.
std::string FareCsvLine(const FareRecord &record);

struct FareCsvError
{
    int line = 0; // 1-based line where the faulty row starts
    std::string message;
};

struct FareCsvRow
{
    FareRecord record;
    int line = 0;
};

// Reads every row as RFC 4180 writes CSV (see CsvReader). Empty lines are skipped; cells left off
// at the end of a row are 0, and so is an empty cell.
std::optional<FareCsvError> ParseFareCsv(std::istream &in, std::vector<FareCsvRow> &rows);

} // namespace fb
