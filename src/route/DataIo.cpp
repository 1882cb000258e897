/*
 * Holds the fare table as a fixed number of rows, written cell by cell and read by whole rows,
 * with 1-based numbers checked at both entrances.
 */
#include "DataIo.h"

#include "platform/AppError.h"

namespace fb {

DataIo::DataIo()
    : FareTable(RowCount)
{ }

void DataIo::SetFareCell(int row, int column, const FareCellValue &value)
{
    if (row < 1 || row > RowCount || column < 1 || column > 152)
        throw OutOfRangeError();
    FareRecord &record = FareTable[static_cast<size_t>(row - 1)];
    if (column == 1) {
        const std::string *name = std::get_if<std::string>(&value);
        // A number given as the name is kept as its decimal text.
        record.Name = name ? *name : std::to_string(std::get<int16_t>(value));
        return;
    }
    const int16_t *number = std::get_if<int16_t>(&value);
    if (!number)
        throw AppError(13, "型が一致しません。");
    if (column == 2)
        record.TicketNo = *number;
    else
        record.Cells[static_cast<size_t>(column - 3)] = *number;
}

void DataIo::ClearFareTable()
{
    // Resets the rows in place, so the row count stays constant.
    for (FareRecord &record : FareTable)
        record = FareRecord();
}

const FareRecord &DataIo::Row(int row) const
{
    if (row < 1 || row > RowCount)
        throw OutOfRangeError();
    return FareTable[static_cast<size_t>(row - 1)];
}

} // namespace fb
