#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fb {

// The rules of route setting and the board refresh that need no window, shared by the
// simulator and fbtool so that both refuse the same files with the same words.

extern const char *const NoRouteDataMessage;
extern const char *const ZeroCountMessage;
extern const char *const SectionTooLargeMessage;

// The missing-route message with the file looked for on a line of its own, as a full path so
// that a relative folder says where it was looked for.
std::string NoRouteDataText(const std::string &path);
// The numeric value of a digit text as the file name: "00012" gives "12", "" gives "0".
// Only the leading digits count, so nothing but digits ever reaches the path.
std::string RouteFileName(const std::string &routeNo);
// The numeric value of the section text; "" gives 0, values beyond 16 bits give 32767.
int16_t SectionValue(const std::string &text);
// 0 becomes 1, 301 and more become 300.
int16_t ClampSection(int16_t section);
// The message that refuses a record count for a section, or nothing when it is accepted.
std::optional<std::string> CountRefusal(int16_t count, int16_t section);
// folder with '/' appended unless it is empty or ends in '/' or '\'.
std::string WithSeparator(const std::string &folder);
// The late-night fare: twice the fare, -1 kept; a fare that 16 bits cannot double shows the
// largest (or smallest) 16-bit value.
int16_t LateNightFare(int16_t fare);

} // namespace fb
