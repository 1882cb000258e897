#pragma once

#include <string>
#include <sys/types.h>

namespace fb::bench {

// A private Xvfb for one benchmark run: started on a free display, ended with the object.
class XvfbServer
{
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    bool ok() const { return m_pid > 0 && !m_display.empty(); }
    // ":N", for DISPLAY.
    const std::string &display() const { return m_display; }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// User plus system CPU of a process so far, in milliseconds; -1 when it cannot be read.
double ProcessCpuMs(pid_t pid);

} // namespace fb::bench
