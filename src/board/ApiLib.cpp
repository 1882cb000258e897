/*
 * Checks for a regular file at a UTF-8 path; a folder or a failed lookup counts as no file.
 */
#include "ApiLib.h"

#include <filesystem>

namespace fb {

bool FileExists(const std::string &path)
{
    if (path.empty())
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), ec);
}

} // namespace fb
