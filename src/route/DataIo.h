#pragma once

#include "route/FareRecord.h"

#include <string>
#include <variant>
#include <vector>

namespace fb {

// A value for SetFareCell: the name (column 1) or a 16-bit number (columns 2..152).
using FareCellValue = std::variant<std::string, int16_t>;

// The fare table of the route that is set: rows 1..301.
class DataIo
{
public:
    static constexpr int RowCount = 301;

    DataIo();
    // Column 1 = Name, 2 = TicketNo, 3..152 = Cells[column - 2]. Throws the out-of-range
    // AppError for a row outside 1..301 or a column outside 1..152.
    void SetFareCell(int row, int column, const FareCellValue &value);
    void ClearFareTable();
    // Row 1..301; throws the out-of-range AppError otherwise.
    const FareRecord &Row(int row) const;

private:
    std::vector<FareRecord> FareTable; // index 0 is row 1
};

} // namespace fb
