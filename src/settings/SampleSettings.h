#pragma once

#include "settings/IniImage.h"

#include <string>

namespace fb {

// The first settings for the bundled sample in folder (ending in its separator): its folders,
// chimes and plain ticket with the preview open, a scroll that looks like a real board, and the
// panel under the board. today is the ticket's fixed date, as "YYYY/MM/DD".
IniImage SampleSettings(const std::string &folder, const std::string &today);

} // namespace fb
