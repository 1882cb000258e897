#pragma once

#include "controls/BoardLook.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fb::tool {

// Option values as the commands take them. Each Option function throws std::invalid_argument
// with a message that names the option, which fbtool reports as a usage error.

// A whole number as a shell passes it ("12", "-5", "+3"), or none for anything else.
std::optional<long> WholeNumber(const std::string &text);
// The whole number from low to high that option was given.
int WholeNumberOption(const std::string &option, const std::string &text, int low, int high);
// The real number from low to high that option was given; unit names what it counts
// ("seconds"), or is empty.
double RealNumberOption(const std::string &option, const std::string &text, double low, double high,
                        const std::string &unit = {});
// The section of a "--section" value as route setting takes it from the panel: 0 and below
// are 1, 301 and above are 300.
int16_t SectionOption(const std::string &text);
// "12" -> "00012" for places 5: the digits the operator picks in the panel's lists.
std::string PanelDigitsOption(const std::string &option, const std::string &text, size_t places);

// The board's look of a "--look" value: lcd or led.
BoardLook LookOption(const std::string &text);
// What --look means, for the commands' help.
extern const char *const LookOptionHelp;

} // namespace fb::tool
