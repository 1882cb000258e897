/*
 * Finds a display name for the operating system. GetOsInfo tries two os-release files in turn and
 * lets PrettyNameOf pick the name out of the text; without one it falls back to a fixed name on
 * Windows and to uname elsewhere.
 */
#include "OsInfo.h"

#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <sys/utsname.h>
#endif

namespace fb {

std::string PrettyNameOf(const std::string &osRelease)
{
    std::istringstream in(osRelease);
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
            && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

std::string GetOsInfo()
{
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            continue;
        std::ostringstream text;
        text << file.rdbuf();
        const std::string name = PrettyNameOf(text.str());
        // A file that can be read but yields no name does not end the search.
        if (!name.empty())
            return name;
    }
#ifdef _WIN32
    return "Windows";
#else
    utsname info {};
    if (uname(&info) == 0)
        return std::string(info.sysname) + " " + info.release;
    return "Unknown";
#endif
}

} // namespace fb
