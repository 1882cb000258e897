#pragma once

#include "platform/FolderOpener.h"

namespace fb {

// Opens existing folders through the desktop's URL handler.
class QtFolderOpener : public FolderOpener
{
public:
    void OpenFolder(const std::string &path) override;
};

} // namespace fb
