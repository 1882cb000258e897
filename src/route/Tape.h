#pragma once

#include <string>

namespace fb {

// What route setting and display clear need of the announcement tape.
class Tape
{
public:
    virtual ~Tape() = default;
    // folder ends in the separator or is empty; route is the route number without zeros.
    virtual void LoadTape(const std::string &folder, const std::string &route) = 0;
    virtual bool TtsAvailable() const = 0;
};

} // namespace fb
