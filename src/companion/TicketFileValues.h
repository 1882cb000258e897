#pragma once

#include "companion/TicketDescription.h"

#include <cstdint>
#include <string>

// The values of a ticket description file, each read from its text or refused with a reason.
namespace fb::ticket_file {

// A refused line of a ticket description.
struct ParseError
{
    int line;
    std::string reason;
};

// Each throws ParseError for line when value is not of its kind.
int toInt(const std::string &value, int line, long lo, long hi);
uint32_t toColor(const std::string &value, int line);
std::string toText(const std::string &value);
TicketField toField(const std::string &value, int line);
TicketAlign toAlign(const std::string &value, int line);
int toWeight(const std::string &value, int line);
char toCodabarEnd(const std::string &value, int line);
std::string toPicture(const std::string &value, int line);

} // namespace fb::ticket_file
