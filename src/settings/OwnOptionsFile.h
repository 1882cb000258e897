#pragma once

#include "settings/OwnOptions.h"

#include <string>
#include <vector>

namespace fb {

// The options file as read at start-up.
struct OwnOptionsFile
{
    OwnOptions Options;
    // For standard error, each naming the file: "PATH:LINE: ...".
    std::vector<std::string> Messages;
    // False when a file is there that could not be read: it is left as it is.
    bool Writable = true;
};

// A file that does not exist gives the defaults and no message.
OwnOptionsFile ReadOwnOptionsFile(const std::string &path);

} // namespace fb
