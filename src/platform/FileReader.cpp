/*
 * Reads a file in 64 KiB blocks straight through the system calls, so that the exact errno of a
 * failed open or read reaches the caller.
 */
#include "FileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace fb {

std::error_code SystemFileReader::ReadAll(const std::string &path, std::string &bytes) const
{
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {errno, std::generic_category()};
    std::error_code result;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            // An interrupted read matches no branch, and the loop simply tries again.
            break;
        } else if (errno != EINTR) {
            result = {errno, std::generic_category()};
            // Bytes read before the failure are dropped, so a caller never gets half a file.
            bytes.clear();
            break;
        }
    }
    ::close(fd);
    return result;
}

} // namespace fb
