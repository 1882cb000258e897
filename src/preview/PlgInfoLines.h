#pragma once

#include "companion/PlgInfo.h"

#include <string>
#include <vector>

namespace fb {

// The capability lines the options dialog lists for a plug-in (UTF-8).
std::vector<std::string> PlgInfoLines(const PlgInfo &info);

} // namespace fb
