#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fb {

// Seconds from the start of the service day, from "HH:MM:SS" or "H:MM:SS"; hours may
// pass 23 for trips after midnight. Spaces around the text are allowed. nullopt for an empty
// text; false in ok for anything else that is not such a time.
std::optional<int> ParseGtfsTime(std::string_view text, bool &ok);

// "HH:MM:SS", zero-padded, hours as many as needed.
std::string FormatGtfsTime(int seconds);

} // namespace fb
