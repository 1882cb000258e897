/*
 * Asks the kernel for the running program's path and cuts the folder and base name out of it as
 * plain text; each call reads the link again.
 */
#include "ExecutablePath.h"

#include <climits>
#include <unistd.h>

namespace fb {

std::string ExecutablePath()
{
    // The one Linux-only call: where the running program lies.
    char buffer[PATH_MAX];
    // readlink adds no terminating '\0', so the string is built from the returned length n.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "fareboard";
    return std::string(buffer, static_cast<size_t>(n));
}

std::string ExecutableDir()
{
    const std::string path = ExecutablePath();
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // For "/fareboard" the slash is at 0, and cutting there would leave an empty folder instead of
    // the root.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ExecutableBaseName()
{
    std::string name = ExecutablePath();
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    // A dot at position 0 starts a hidden file's name, not an extension, so ".tool" stays whole.
    if (dot != std::string::npos && dot > 0)
        name = name.substr(0, dot);
    return name;
}

std::string JoinFolder(const std::string &folder, const std::string &name)
{
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\')
        return folder + name;
    return folder + "/" + name;
}

} // namespace fb
