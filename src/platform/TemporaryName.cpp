/*
 * Derives a folder, a front and an end from the target path, builds sibling names from the last
 * two around six random characters, and sweeps the folder for files shaped that way. Random and
 * matches share the same parts and character set, so the sweep recognises any name made here. A
 * matching file is deleted only after its lock has been taken.
 */
#include "TemporaryName.h"

#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fb {

namespace {

const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t RandomLength = 6;

bool isLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// "dir/route.mp4" gives the extension ".mp4"; a leading dot starts no extension.
size_t extensionStart(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    // A dot at or before the start of the file name gives no extension: "dir/.conf" has nameStart
    // 4 and its dot at 4, and in "a.b/route" the only dot belongs to the folder.
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot <= nameStart)
        return path.size();
    return dot;
}

void removeIfAbandoned(const std::string &path)
{
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from hanging on a pipe
    // that happens to fit the pattern; the type is checked afterwards on the open descriptor.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat opened;
    // Held by a writer, or a file system without locks: it may be in use, so it stays.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid()
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The path may have been renamed or reused since the open, so it is removed only while it
        // still leads to the very file that is locked.
        struct stat named;
        if (::lstat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino
            && named.st_dev == opened.st_dev)
            ::unlink(path.c_str());
    }
    ::close(fd);
}

} // namespace

TemporaryName::TemporaryName(const std::string &target)
{
    const size_t slash = target.find_last_of('/');
    m_folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const size_t extension = extensionStart(target);
    m_front = target.substr(0, extension) + ".tmp-";
    m_end = target.substr(extension);
}

std::string TemporaryName::Random() const
{
    static thread_local std::mt19937 random {std::random_device {}()};
    // sizeof counts the closing null too, 63 in all, so the last valid index is 61.
    std::uniform_int_distribution<size_t> pick(0, sizeof Letters - 2);
    std::string name = m_front;
    for (size_t i = 0; i < RandomLength; ++i)
        name += Letters[pick(random)];
    return name + m_end;
}

bool TemporaryName::matches(const std::string &path) const
{
    // The exact length comes first, so the front, the six characters and the end cannot overlap
    // and the subtraction cannot wrap.
    if (path.size() != m_front.size() + RandomLength + m_end.size()
        || path.compare(0, m_front.size(), m_front) != 0
        || path.compare(path.size() - m_end.size(), m_end.size(), m_end) != 0)
        return false;
    for (size_t i = m_front.size(); i < m_front.size() + RandomLength; ++i)
        if (!isLetterOrDigit(path[i]))
            return false;
    return true;
}

void TemporaryName::RemoveLeftovers() const
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Paths are rebuilt the way the target was written, or matches would fail: "name.ext" has no
    // "./" in m_front, and the root must not get a second slash.
    const std::string prefix = m_folder == "." ? std::string()
        : m_folder == "/"                      ? "/"
                                               : m_folder + "/";
    for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string path = prefix + it->path().filename().string();
        if (matches(path))
            removeIfAbandoned(path);
    }
}

} // namespace fb
