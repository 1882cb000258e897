#include "support/XvfbServer.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fb::bench {

XvfbServer::XvfbServer()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        // -displayfd picks a free display and writes its number when the server is ready.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string number;
    pollfd wait {pipeFds[0], POLLIN, 0};
    while (m_pid > 0 && poll(&wait, 1, 10000) == 1) {
        char c = 0;
        if (read(pipeFds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(pipeFds[0]);
    if (!number.empty())
        m_display = ":" + number;
    else
        std::fprintf(stderr, "Xvfb did not start (is the xvfb package installed?)\n");
}

XvfbServer::~XvfbServer()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

double ProcessCpuMs(pid_t pid)
{
    // The scheduler's nanoseconds of every thread: finer than the clock ticks of /proc/PID/stat.
    namespace fs = std::filesystem;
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
    return any ? ns / 1e6 : -1;
}

} // namespace fb::bench
