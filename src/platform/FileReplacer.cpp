#include "FileReplacer.h"

#include "platform/AppError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fb {

namespace {

AppError accessError(const std::string &path, int err)
{
    return AppError(ErrorNumber::PathFileAccess,
                    "ファイルにアクセスできません。(" + path + ": " + std::strerror(err) + ")");
}

AppError ioError(const std::string &path, int err)
{
    return AppError(ErrorNumber::DeviceIo,
                    "デバイス I/O エラーです。(" + path + ": " + std::strerror(err) + ")");
}

// The temporary file: closed and, unless kept, removed when it goes out of scope.
class TempFile
{
public:
    explicit TempFile(const std::string &target)
        : m_name(target + ".XXXXXX")
    {
        std::vector<char> name(m_name.begin(), m_name.end());
        name.push_back('\0');
        m_fd = mkstemp(name.data());
        m_name = name.data();
    }
    ~TempFile()
    {
        close();
        if (!m_kept)
            ::unlink(m_name.c_str());
    }
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

    bool valid() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const std::string &name() const { return m_name; }
    int close()
    {
        if (m_fd < 0)
            return 0;
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc == 0 ? 0 : errno;
    }
    void keep() { m_kept = true; }

private:
    std::string m_name;
    int m_fd = -1;
    bool m_kept = false;
};

std::string folderOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

void FileReplacer::Replace(const std::string &path, const std::string &bytes)
{
    TempFile temp(path);
    if (!temp.valid())
        throw accessError(path, errno);

    // The new file keeps the old one's permissions; mkstemp alone would leave it private.
    struct stat old;
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    ::fchmod(temp.fd(), mode);

    const char *data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(temp.fd(), data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw ioError(path, errno);
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(temp.fd()) != 0)
        throw ioError(path, errno);
    if (const int err = temp.close())
        throw ioError(path, err);

    if (const int err = renameOver(temp.name(), path))
        throw accessError(path, err);
    temp.keep();

    // Make the rename itself durable; the file is already whole under either name.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

int FileReplacer::renameOver(const std::string &from, const std::string &to)
{
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace fb
