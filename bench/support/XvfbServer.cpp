/*
 * Starts a benchmark's private X server and sums a process's CPU time over its threads; a failed
 * start is only reported on stderr, so callers check ok().
 */
#include "support/XvfbServer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fb::bench {

XvfbServer::XvfbServer(const char *screen)
    : PrivateXvfb(screen)
{
    if (!ok())
        std::fprintf(stderr, "Xvfb did not start (is the xvfb package installed?)\n");
}

double ProcessCpuMs(pid_t pid)
{
    // The scheduler's nanoseconds of every thread: finer than the clock ticks of /proc/PID/stat.
    namespace fs = std::filesystem;
    // With an error code, a process already gone gives an empty loop, not an exception.
    std::error_code ec;
    double ns = 0;
    bool any = false;
    for (const fs::directory_entry &task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream stat(task.path() / "schedstat");
        double onCpu = 0;
        if (stat >> onCpu) {
            ns += onCpu;
            any = true;
        }
    }
    // Keeps a readable total of 0 apart from no reading; 2500000 ns gives 2.5 ms.
    return any ? ns / 1e6 : -1;
}

} // namespace fb::bench
