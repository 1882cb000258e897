// A ticket description as the plug-in loader reads it, then what the options dialog lists of
// it and the text of every element for a stop's values.
#include "companion/TicketDescription.h"
#include "preview/PlgInfoLines.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fb;
    const TicketReadResult read
        = ReadTicketDescription(std::string(reinterpret_cast<const char *>(data), size), "x.4SP");
    if (!read.ticket)
        return 0;
    PlgInfoLines(read.ticket->info);
    for (const int16_t company : {int16_t(-1), int16_t(0), int16_t(3)}) {
        TicketValues values {"市民病院前", "05-01-2024", "08:05:09", -2147483647 - 1,
                             -32768,       32767,        company};
        for (const TicketElement &element : read.ticket->elements)
            TicketElementText(*read.ticket, element, values);
    }
    return 0;
}
