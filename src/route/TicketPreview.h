#pragma once

#include <cstdint>

namespace fb {

// The ticket preview step of the board refresh.
class TicketPreview
{
public:
    virtual ~TicketPreview() = default;
    // stop: the 1-based fare-table row of the current stop.
    virtual void PreviewStep(int16_t stop) = 0;
};

} // namespace fb
