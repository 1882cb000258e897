/*
 * Drives ReplacementFile objects through write, flush and commit, for one file or a set. Begin
 * ties each one to this replacer, and the file calls back into the virtual steps to open, set the
 * mode and rename. Those steps return errno values instead of throwing, so the file chooses
 * between an exception and a fallback.
 */
#include "FileReplacer.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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
    for (ReplacementFile &file : staged)
        file.Flush();
    // What went into pipes and devices is out already; they are closed before the first rename.
    for (ReplacementFile &file : staged)
        if (file.InPlace())
            file.Commit();
    std::vector<std::string> replaced;
    for (size_t i = 0; i < staged.size(); ++i) {
        // Committed in the loop above; a second Commit would throw EBADF.
        if (staged[i].InPlace())
            continue;
        try {
            staged[i].Commit();
        } catch (const FileWriteError &e) {
            // For regular files a, b, c, a failure at c names a and b; one at a passes on
            // unchanged.
            if (replaced.empty())
                throw;
            throw e.AfterReplacing(replaced);
        }
        replaced.push_back(files[i].first);
    }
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

int FileReplacer::openUnnamed(const std::string &folder, int &fd)
{
#ifdef O_TMPFILE
    // Private to the user until Flush sets the final mode through changeMode.
    fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    return fd >= 0 ? 0 : errno;
#else
    (void)folder;
    fd = -1;
    // Non-zero sends ReplacementFile to a named temporary file.
    return EOPNOTSUPP;
#endif
}

} // namespace fb
