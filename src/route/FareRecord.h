#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace fb {

// One stop of a route: its name, its ticket number and its 150 data cells (1..40 are fares).
struct FareRecord
{
    std::string Name; // UTF-8
    int16_t TicketNo = 0;
    std::array<int16_t, 150> Cells {}; // Cells[0] is data column 1

    // Data column c, 1..150.
    int16_t Cell(int c) const { return Cells.at(static_cast<size_t>(c - 1)); }
};

} // namespace fb
