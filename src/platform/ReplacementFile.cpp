#include "ReplacementFile.h"

#include "platform/FileReplacer.h"
#include "platform/FileWriteError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fb {

namespace {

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

// "dir/route.mp4" gives the extension ".mp4"; a leading dot starts no extension.
std::string extensionOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot <= nameStart)
        return {};
    return path.substr(dot);
}

FileReplacer &systemSteps()
{
    static FileReplacer steps;
    return steps;
}

} // namespace

ReplacementFile::ReplacementFile(const std::string &target)
    : ReplacementFile(systemSteps(), target)
{ }

ReplacementFile::ReplacementFile(FileReplacer &steps, const std::string &target)
    : m_steps(&steps)
    , m_label(target)
    , m_target(resolveLinks(target))
{
    const std::string extension = extensionOf(m_target);
    const std::string pattern
        = m_target.substr(0, m_target.size() - extension.size()) + ".tmp-XXXXXX" + extension;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    m_fd = ::mkostemps(name.data(), static_cast<int>(extension.size()), O_CLOEXEC);
    if (m_fd < 0)
        throw accessError(m_label, errno);
    m_temp = name.data();

    // The new file keeps the old one's permissions; mkstemp alone would leave it private.
    struct stat old;
    if (::stat(m_target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        m_mode = old.st_mode & 07777;
}

ReplacementFile::ReplacementFile(ReplacementFile &&other) noexcept
    : m_steps(other.m_steps)
    , m_label(std::move(other.m_label))
    , m_target(std::move(other.m_target))
    , m_temp(std::move(other.m_temp))
    , m_fd(other.m_fd)
    , m_mode(other.m_mode)
    , m_flushed(other.m_flushed)
    , m_done(other.m_done)
{
    other.m_fd = -1;
    other.m_done = true;
}

ReplacementFile::~ReplacementFile()
{
    Discard();
}

void ReplacementFile::closeDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void ReplacementFile::Write(const std::string &bytes)
{
    if (m_done || m_fd < 0)
        throw ioError(m_label, EBADF);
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
    } catch (...) {
        Discard();
        throw;
    }
    m_flushed = true;
}

void ReplacementFile::Commit()
{
    Flush();
    if (const int err = m_steps->renameOver(m_temp, m_target)) {
        Discard();
        throw accessError(m_label, err);
    }
    m_done = true;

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
    closeDescriptor();
    ::unlink(m_temp.c_str());
    m_done = true;
}

} // namespace fb
