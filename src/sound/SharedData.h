#pragma once

#include <string>

namespace fb {

// A file or folder built or installed with the program: share/fareboard/<name> under the
// executable's folder or one of the three folders above it (the build's bin/, an
// installation's bin/); "" when there is none.
std::string FindSharedData(const std::string &name);

} // namespace fb
