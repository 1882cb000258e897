/*
 * Writes a set of files in two passes: the first makes, fills and syncs a temporary file for each
 * target, the second renames them in the same order. Staged holds the temporary names throughout,
 * and its destructor removes them when an exception leaves Replace.
 */
#include "FileSetReplacer.h"

#include "platform/AppError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fb {

namespace {

AppError writeError(const std::string &path, int err)
{
    return AppError(ErrorNumber::PathFileAccess,
                    "cannot write " + path + ": " + std::strerror(err));
}

// The temporary files made so far, removed unless they took their names.
class Staged
{
public:
    // Runs on every exit; after a failed rename, the names already moved no longer exist and
    // unlink just fails on them.
    ~Staged()
    {
        for (const std::string &name : m_names)
            ::unlink(name.c_str());
    }
    void add(std::string name) { m_names.push_back(std::move(name)); }
    const std::string &name(size_t i) const { return m_names[i]; }
    void release() { m_names.clear(); }

private:
    std::vector<std::string> m_names;
};

void writeAll(int fd, const std::string &path, const std::string &bytes)
{
    const char *data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        // A signal that arrives before anything is written is no failure; data and left are
        // unchanged, so the same bytes are tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw writeError(path, errno);
        data += n;
        left -= static_cast<size_t>(n);
    }
    // The bytes must be on disk before the rename, or a power cut could leave the new name on an
    // incomplete file.
    if (::fsync(fd) != 0)
        throw writeError(path, errno);
}

} // namespace

void FileSetReplacer::Replace(const std::vector<std::pair<std::string, std::string>> &files)
{
    Staged staged;
    for (const auto &[path, bytes] : files) {
        std::string name = path + ".XXXXXX";
        // mkstemp fills in the X's inside name itself, so name holds the real file name only after
        // this call. Lying beside the target keeps the rename within one folder.
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            throw writeError(path, errno);
        staged.add(name);
        // mkstemp creates a file only its owner can use, so the target's permission bits are
        // copied, or 0644 is used when there is no target yet.
        struct stat old;
        ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
        try {
            writeAll(fd, path, bytes);
        } catch (...) {
            ::close(fd);
            throw;
        }
        // Some file systems report a lost write only at close.
        if (::close(fd) != 0)
            throw writeError(path, errno);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (std::rename(staged.name(i).c_str(), files[i].first.c_str()) != 0)
            throw writeError(files[i].first, errno);
    }
    staged.release();
}

} // namespace fb
