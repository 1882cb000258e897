#include "ReplacementFile.h"

#include "platform/FileReplacer.h"
#include "platform/FileWriteError.h"
#include "platform/TemporaryName.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fb {

namespace {

constexpr int NameAttempts = 100;

FileWriteError accessError(const std::string &path, int err)
{
    return FileWriteError(ErrorNumber::PathFileAccess,
                          "ファイルにアクセスできません。(" + path + ": " + std::strerror(err)
                              + ")",
                          path, {err, std::generic_category()});
}

FileWriteError ioError(const std::string &path, int err)
{
    return FileWriteError(ErrorNumber::DeviceIo,
                          "デバイス I/O エラーです。(" + path + ": " + std::strerror(err) + ")",
                          path, {err, std::generic_category()});
}

// A descriptor closed when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // 0 or the errno of a failed close, which is where some file systems report lost writes.
    int close()
    {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Where a chain of symbolic links ends; the path itself when it is no link. The end need not
// exist yet.
std::string resolveLinks(const std::string &path)
{
    namespace fs = std::filesystem;
    fs::path at = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec)))
            return at.string();
        const fs::path link = fs::read_symlink(at, ec);
        if (ec)
            throw accessError(path, ec.value());
        at = link.is_absolute() ? link : at.parent_path() / link;
    }
    throw accessError(path, ELOOP);
}

std::string folderOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

FileReplacer &systemSteps()
{
    static FileReplacer steps;
    return steps;
}

void closeQuietly(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

bool IsWrittenInPlace(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

ReplacementFile::ReplacementFile(const std::string &target)
    : ReplacementFile(systemSteps(), target)
{ }

ReplacementFile::ReplacementFile(FileReplacer &steps, const std::string &target)
    : m_steps(&steps)
    , m_label(target)
{
    struct stat there;
    // Followed by the system itself: /dev/stdout leads through links that name no path.
    if (::stat(target.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) {
        if (S_ISDIR(there.st_mode))
            throw accessError(m_label, EISDIR);
        m_kind = Kind::InPlace;
        m_target = m_temp = target;
        return;
    }
    m_target = resolveLinks(target);
    // The new file keeps the old one's permissions; a temporary file alone would be private.
    if (::stat(m_target.c_str(), &there) == 0 && S_ISREG(there.st_mode))
        m_mode = there.st_mode & 07777;
    TemporaryName(m_target).RemoveLeftovers();
    if (!openUnnamed())
        openNamed();
}

bool ReplacementFile::openUnnamed()
{
    int fd = -1;
    if (m_steps->openUnnamed(folderOf(m_target), fd) != 0)
        return false;
    // Its name in /proc is how a writer of paths reaches it, and how it is linked in.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (::access(path.c_str(), W_OK) != 0) {
        ::close(fd);
        return false;
    }
    // Held from before the file has a name: a name it takes at the commit is no leftover.
    ::flock(fd, LOCK_EX);
    m_kind = Kind::Unnamed;
    m_fd = fd;
    m_temp = path;
    return true;
}

void ReplacementFile::openNamed()
{
    const TemporaryName names(m_target);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        std::string pattern = names.Template();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        m_fd = ::mkostemps(name.data(), names.EndLength(), O_CLOEXEC);
        if (m_fd < 0)
            throw accessError(m_label, errno);
        m_temp = name.data();
        // A lock of its own, so that closing the written file keeps it. A file system without
        // locks keeps the file from every other writer's clean-up alike.
        m_lockFd = ::open(m_temp.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_lockFd < 0) {
            const int err = errno;
            ::unlink(m_temp.c_str());
            closeDescriptors();
            if (err != ENOENT)
                throw accessError(m_label, err);
            continue;
        }
        struct stat held;
        if (::flock(m_lockFd, LOCK_EX) != 0 || ::fstat(m_lockFd, &held) != 0 || held.st_nlink > 0)
            return;
        // Taken for a leftover by another writer before the lock was held: made again.
        closeDescriptors();
    }
    throw accessError(m_label, EEXIST);
}

ReplacementFile::ReplacementFile(ReplacementFile &&other) noexcept
    : m_steps(other.m_steps)
    , m_kind(other.m_kind)
    , m_label(std::move(other.m_label))
    , m_target(std::move(other.m_target))
    , m_temp(std::move(other.m_temp))
    , m_linked(std::move(other.m_linked))
    , m_fd(other.m_fd)
    , m_lockFd(other.m_lockFd)
    , m_mode(other.m_mode)
    , m_flushed(other.m_flushed)
    , m_done(other.m_done)
{
    other.m_fd = -1;
    other.m_lockFd = -1;
    other.m_done = true;
}

ReplacementFile::~ReplacementFile()
{
    Discard();
    closeDescriptors();
}

void ReplacementFile::closeDescriptors()
{
    closeQuietly(m_fd);
    closeQuietly(m_lockFd);
}

void ReplacementFile::Write(const std::string &bytes)
{
    if (m_done)
        throw ioError(m_label, EBADF);
    if (m_fd < 0 && m_kind == Kind::InPlace)
        m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0)
        throw accessError(m_label, m_kind == Kind::InPlace ? errno : EBADF);
    const char *data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw ioError(m_label, errno);
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
}

void ReplacementFile::Flush()
{
    if (m_done)
        throw ioError(m_label, EBADF);
    if (m_flushed)
        return;
    try {
        // A pipe or a device keeps nothing to flush.
        if (m_kind == Kind::Unnamed) {
            if (const int err = m_steps->changeMode(m_fd, m_mode))
                throw accessError(m_label, err);
            if (::fsync(m_fd) != 0)
                throw ioError(m_label, errno);
        } else if (m_kind == Kind::Named) {
            flushNamed();
        }
    } catch (...) {
        Discard();
        throw;
    }
    m_flushed = true;
}

void ReplacementFile::flushNamed()
{
    if (m_fd >= 0) {
        Descriptor own(m_fd);
        m_fd = -1;
        if (const int err = own.close())
            throw ioError(m_label, err);
    }
    // Opened afresh: the caller may have written the path through a descriptor of its own.
    Descriptor file(::open(m_temp.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        throw ioError(m_label, errno);
    if (const int err = m_steps->changeMode(file.get(), m_mode))
        throw accessError(m_label, err);
    if (::fsync(file.get()) != 0)
        throw ioError(m_label, errno);
    if (const int err = file.close())
        throw ioError(m_label, err);
}

// Gives the unnamed file a name beside the target, from which it is renamed.
std::string ReplacementFile::linkUnnamed()
{
    const TemporaryName names(m_target);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::string name = names.Random();
        if (::linkat(AT_FDCWD, m_temp.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return m_linked = name;
        if (errno != EEXIST)
            throw accessError(m_label, errno);
    }
    throw accessError(m_label, EEXIST);
}

void ReplacementFile::Commit()
{
    Flush();
    if (m_kind == Kind::InPlace) {
        m_done = true;
        if (m_fd >= 0 && ::close(m_fd) != 0) {
            m_fd = -1;
            throw ioError(m_label, errno);
        }
        m_fd = -1;
        return;
    }
    try {
        const std::string from = m_kind == Kind::Unnamed ? linkUnnamed() : m_temp;
        if (const int err = m_steps->renameOver(from, m_target))
            throw accessError(m_label, err);
    } catch (...) {
        Discard();
        throw;
    }
    m_done = true;
    closeDescriptors();

    // The file is whole under the one name or the other; this makes the rename itself last.
    Descriptor folder(::open(folderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0 || ::fsync(folder.get()) != 0) {
        // A file system that cannot flush a folder (EINVAL) has nothing more to flush.
        if (errno != EINVAL)
            throw ioError(m_label, errno);
    }
}

void ReplacementFile::Discard()
{
    if (m_done)
        return;
    m_done = true;
    if (m_kind == Kind::Named)
        ::unlink(m_temp.c_str());
    if (!m_linked.empty())
        ::unlink(m_linked.c_str());
    // The lock goes last, once the file is gone; an unnamed file goes with its descriptor.
    closeDescriptors();
}

} // namespace fb
