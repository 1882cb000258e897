#pragma once

#include "route/TicketPreview.h"

#include <vector>

namespace fb::test {

// Records the stops previewed.
class FakePreview : public TicketPreview
{
public:
    void PreviewStep(int16_t stop) override { stops.push_back(stop); }
    std::vector<int16_t> stops;
};

} // namespace fb::test
