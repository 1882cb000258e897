#pragma once

#include <cstddef>
#include <fstream>

#include <unistd.h>

namespace fb::bench {

// The resident memory of this process in bytes, from /proc; 0 where there is none.
inline size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t total = 0;
    size_t resident = 0;
    if (!(statm >> total >> resident))
        return 0;
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace fb::bench
