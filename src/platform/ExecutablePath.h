#pragma once

#include <string>

namespace fb {

// The running executable: "/opt/fb/bin/fareboard" gives the folder "/opt/fb/bin" and the base
// name "fareboard" (file name without folder and extension).
std::string ExecutablePath();
std::string ExecutableDir();
std::string ExecutableBaseName();

// folder + separator + name; a folder that is empty or already ends in '/' or '\' gets none.
std::string JoinFolder(const std::string &folder, const std::string &name);

} // namespace fb
