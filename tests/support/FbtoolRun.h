#pragma once

#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace fb::test {

inline std::string Slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs the built fbtool (at fbtoolPath) with args, a shell-quoted command line; returns its exit
// status, with its output in dir's out.txt and its errors in err.txt.
inline int RunFbtool(const char *fbtoolPath, const TempDir &dir, const std::string &args)
{
    const std::string command = std::string("'") + fbtoolPath + "' " + args + " >'"
        + dir.file("out.txt") + "' 2>'" + dir.file("err.txt") + "'";
    const int status = std::system(command.c_str());
#ifdef WIFEXITED
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#else
    return status;
#endif
}

} // namespace fb::test
