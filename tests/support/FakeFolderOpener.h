#pragma once

#include "platform/FolderOpener.h"

#include <string>
#include <vector>

namespace fb::test {

// Records the folders asked to be opened.
class FakeFolderOpener : public FolderOpener
{
public:
    void OpenFolder(const std::string &path) override { opened.push_back(path); }
    std::vector<std::string> opened;
};

} // namespace fb::test
