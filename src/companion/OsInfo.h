#pragma once

#include <string>

namespace fb {

// The operating system's product name, such as "Debian GNU/Linux 12 (bookworm)".
std::string GetOsInfo();

// The PRETTY_NAME of an os-release text, unquoted; "" when it has none.
std::string PrettyNameOf(const std::string &osRelease);

} // namespace fb
