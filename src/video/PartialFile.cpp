/*
 * Writes a file so that its target name shows either the old content or the complete new one. The
 * temporary file lies in the target's folder because rename works only within one file system.
 * Callers write to Path(), then call Commit; without it the destructor deletes the file.
 */
#include "PartialFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fb {

namespace {

// "a.mp4" gives ".", "/a.mp4" gives "/" and "out/a.mp4" gives "out".
std::string folderOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::runtime_error failure(const std::string &path, int err)
{
    return std::runtime_error(CannotWrite(path, std::strerror(err)));
}

} // namespace

std::string CannotWrite(const std::string &path, const std::string &reason)
{
    return "cannot write " + path + ": " + reason;
}

PartialFile::PartialFile(const std::string &target)
    : m_target(target)
{
    // mkstemp overwrites the X's in place, so it needs a writable, terminated buffer.
    std::vector<char> name(target.begin(), target.end());
    const std::string pattern = ".part.XXXXXX";
    name.insert(name.end(), pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        throw failure(target, errno);
    m_path = name.data();
    // A new file gets the permissions of the one it replaces; mkstemp alone makes it private.
    struct stat old;
    ::fchmod(fd, ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    ::close(fd);
}

PartialFile::~PartialFile()
{
    if (!m_committed)
        ::unlink(m_path.c_str());
}

void PartialFile::Commit()
{
    const int fd = ::open(m_path.c_str(), O_RDONLY);
    if (fd < 0)
        throw failure(m_target, errno);
    // Keeps errno before close can change it.
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (synced != 0)
        throw failure(m_target, synced);
    if (std::rename(m_path.c_str(), m_target.c_str()) != 0)
        throw failure(m_target, errno);
    // Set right after the rename, since the temporary name is gone and the destructor has nothing
    // to remove.
    m_committed = true;
    // Make the rename itself durable; the file is already whole under either name.
    const int dir = ::open(folderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace fb
