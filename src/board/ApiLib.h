#pragma once

#include <string>

namespace fb {

// True when path names an existing normal file (relative paths from the working folder).
// An empty path names no file.
bool FileExists(const std::string &path);

} // namespace fb
