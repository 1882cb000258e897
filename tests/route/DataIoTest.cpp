/*
 * Checks how DataIo maps row and column numbers onto stop records, with rows 1 to 301 and columns
 * 1 to 152. Access outside these bounds raises AppError.
 */
#include "route/DataIo.h"

#include "platform/AppError.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(DataIo, ColumnsAddressNameTicketAndCells)
{
    DataIo table;
    // Columns 1 and 2 are name and ticket number; from column 3 on, column n is cell n - 2, so
    // column 152 is cell 150.
    table.SetFareCell(1, 1, std::string("駅前"));
    table.SetFareCell(1, 2, int16_t {-3});
    table.SetFareCell(1, 3, int16_t {170});
    table.SetFareCell(1, 152, int16_t {7});
    table.SetFareCell(301, 152, int16_t {9});
    EXPECT_EQ(table.Row(1).Name, "駅前");
    EXPECT_EQ(table.Row(1).TicketNo, -3);
    EXPECT_EQ(table.Row(1).Cell(1), 170);
    EXPECT_EQ(table.Row(1).Cell(150), 7);
    EXPECT_EQ(table.Row(301).Cell(150), 9);

    table.ClearFareTable();
    EXPECT_EQ(table.Row(1).Name, "");
    EXPECT_EQ(table.Row(1).TicketNo, 0);
    EXPECT_EQ(table.Row(301).Cell(150), 0);
}

TEST(DataIo, OutsideTheTableIsTheOutOfRangeError)
{
    DataIo table;
    // Each pair breaks one bound: 153 is one past the last column, and 302 one past the last row.
    const std::pair<int, int> cells[] = {{1, 153}, {1, 0}, {302, 1}, {0, 3}, {-1, 2}};
    for (const auto &[row, column] : cells) {
        SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
        try {
            table.SetFareCell(row, column, int16_t {1});
            ADD_FAILURE() << "no error";
        } catch (const AppError &e) {
            EXPECT_EQ(e.Number(), ErrorNumber::OutOfRange);
        }
    }
    EXPECT_THROW(table.Row(302), AppError);
    EXPECT_THROW(table.Row(0), AppError);
}

} // namespace
} // namespace fb
