#pragma once

#include "companion/PlgInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fb {

enum class TicketElementKind { Text, Line, Box, Barcode };
enum class TicketField { None, TicketNumber, StopName, Date, Time, RouteNumber, Stop, Company };
enum class TicketAlign { Left, Center, Right };

// One drawn element of a ticket. Colours are 0xRRGGBB.
struct TicketElement
{
    TicketElementKind kind = TicketElementKind::Text;
    int line = 0; // line of the section header, for messages

    // Text, box and barcode: the rectangle; line: from (x, y) to (x2, y2).
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int x2 = 0;
    int y2 = 0;

    // Text and barcode: a fixed text or a field, with its format.
    TicketField field = TicketField::None;
    std::string text;
    int pad = 0; // zero padding of numbers to this many digits
    std::string prefix;
    std::string suffix;

    std::string font = "IPAGothic";
    int size = 12; // pixels
    int weight = 400;
    TicketAlign align = TicketAlign::Left;

    uint32_t color = 0x000000;
    int lineWidth = 1;
    bool filled = false;
    uint32_t fill = 0x000000;

    char start = 'A'; // barcode start and stop characters
    char stop = 'A';
};

// A ticket plug-in: what it reports, its notes and company names, and how it draws.
struct TicketDescription
{
    PlgInfo info;
    uint32_t background = 0xFFFFFF;
    std::string picture; // relative to the plug-in's folder; "" for none
    int pictureLine = 0;
    std::vector<std::string> notes;
    std::vector<std::string> companies;
    std::vector<TicketElement> elements;
};

struct TicketReadResult
{
    std::optional<TicketDescription> ticket;
    std::string error; // "file:line: reason" when ticket is empty
};

// The values a ticket is drawn with.
struct TicketValues
{
    std::string stopName;
    std::string date;
    std::string time;
    int32_t routeNo = 0;
    int16_t ticketNo = 0;
    int16_t stop = 0;
    int16_t company = -1; // -1: none chosen
};

// Reads a ticket description from the bytes of a UTF-8 text file named fileName.
TicketReadResult ReadTicketDescription(const std::string &bytes, const std::string &fileName);

// The text an element shows for the values, prefix, padding and suffix applied.
std::string TicketElementText(const TicketDescription &ticket, const TicketElement &element,
                              const TicketValues &values);

// Characters a barcode can hold between its start and stop characters.
bool IsCodabarData(const std::string &text);

} // namespace fb
