#pragma once

#include <string>

namespace fb {

// Shows a folder in the desktop's file browser. Anything that is not an existing folder is
// ignored without a message.
class FolderOpener
{
public:
    virtual ~FolderOpener() = default;
    virtual void OpenFolder(const std::string &path) = 0;
};

} // namespace fb
