#pragma once

#include <cstdint>
#include <string>

namespace fb {

// What route setting and display clear need of the announcement tape.
class Tape
{
public:
    virtual ~Tape() = default;
    // folder ends in the separator or is empty; route is the route number without zeros.
    virtual void LoadTape(const std::string &folder, const std::string &route) = 0;
    // Winds the tape on past the lines that brought the bus from the first stop to row: after
    // its (row - 1)-th line that steps the bus, or to its end when it has fewer.
    virtual void PlaceForStop(int16_t row) = 0;
    virtual bool TtsAvailable() const = 0;
};

} // namespace fb
