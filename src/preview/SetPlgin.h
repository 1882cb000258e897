#pragma once

#include "preview/PluginHost.h"

#include <string>

namespace fb {

// Reads the plug-in's capabilities into the host's controls. False, with nothing changed,
// for an empty path or a file the library refuses.
bool SetPlgin(const std::string &path, PluginHost &host);

} // namespace fb
