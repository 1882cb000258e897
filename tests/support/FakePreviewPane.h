/*
 * Logs calls in two lists that grow together: the nth "draw" in events belongs to the nth entry of
 * tickets, while a clear goes into events alone.
 */
#pragma once

#include "preview/PreviewPane.h"

#include <string>
#include <vector>

namespace fb::test {

// Records the pane's clears and the tickets drawn, in order.
class FakePreviewPane : public PreviewPane
{
public:
    struct Ticket
    {
        std::string path, stopName, date, time;
        int32_t routeNo;
        int16_t ticketNo, stop, company;
    };

    void ClearToWhite() override { events.push_back("clear"); }
    void DrawTicket(const std::string &path, const std::string &stopName, const std::string &date,
                    const std::string &time, int32_t routeNo, int16_t ticketNo, int16_t stop,
                    int16_t company) override
    {
        events.push_back("draw");
        // Filled by position: the order must match Ticket's members, or strings would trade places
        // without a compile error.
        tickets.push_back({path, stopName, date, time, routeNo, ticketNo, stop, company});
    }
    int16_t CompanyIndex() const override { return company; }

    int16_t company = -1;
    std::vector<std::string> events;
    std::vector<Ticket> tickets;
};

} // namespace fb::test
