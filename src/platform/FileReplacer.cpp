/*
 * Drives each ReplacementFile through its order of steps: Begin makes the temporary file, Write
 * fills it, Commit flushes and renames it. ReplacementFile calls back into renameOver and
 * changeMode for the steps that can be overridden.
 */
#include "FileReplacer.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace fb {

void FileReplacer::Replace(const std::string &path, const std::string &bytes)
{
    ReplacementFile file = Begin(path);
    file.Write(bytes);
    file.Commit();
}

void FileReplacer::Replace(const std::vector<std::pair<std::string, std::string>> &files)
{
    std::vector<ReplacementFile> staged;
    staged.reserve(files.size());
    for (const auto &[path, bytes] : files) {
        staged.push_back(Begin(path));
        staged.back().Write(bytes);
    }
    // Commit would flush too, but a flush failing there could come after earlier files were
    // renamed; here all targets are still untouched.
    for (ReplacementFile &file : staged)
        file.Flush();
    for (ReplacementFile &file : staged)
        file.Commit();
}

ReplacementFile FileReplacer::Begin(const std::string &path)
{
    return ReplacementFile(*this, path);
}

int FileReplacer::renameOver(const std::string &from, const std::string &to)
{
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileReplacer::changeMode(int fd, unsigned mode)
{
    return ::fchmod(fd, static_cast<mode_t>(mode)) == 0 ? 0 : errno;
}

} // namespace fb
