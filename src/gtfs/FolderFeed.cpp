/*
 * Serves feed files directly from a folder, opened in binary mode so the bytes arrive unchanged; a
 * name that is no regular file or does not open gives nullptr.
 */
#include "FolderFeed.h"

#include <fstream>

namespace fb {

FolderFeed::FolderFeed(std::filesystem::path folder)
    : m_folder(std::move(folder))
{ }

bool FolderFeed::HasFile(const std::string &name)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(m_folder / name, ec);
}

std::unique_ptr<std::istream> FolderFeed::OpenFile(const std::string &name)
{
    if (!HasFile(name))
        return nullptr;
    auto file = std::make_unique<std::ifstream>(m_folder / name, std::ios::binary);
    if (!*file)
        return nullptr;
    return file;
}

} // namespace fb
