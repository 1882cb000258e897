/*
 * Runs a program with pipes on its standard streams, collects what it writes, and finds
 * executables on PATH. Run first calls spawn, which makes the pipes and starts the program, then
 * exchange, which feeds the input and drains the outputs in one poll loop, and last waits for the
 * program's end. Descriptor objects own the pipe ends, so leaving a scope closes them. The end of
 * an output is seen only once our own copy of its write end is closed, which happens when spawn
 * returns.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char **environ;

namespace fb {

namespace {

// A file descriptor, closed when it goes out of scope.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor() { reset(); }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(other.m_fd)
    {
        // The source gives up the number; otherwise both destructors would close it, and the
        // second might hit a descriptor opened in between.
        other.m_fd = -1;
    }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        // On self-assignment, reset would close the descriptor that is about to be taken over.
        if (this != &other) {
            reset();
            m_fd = other.m_fd;
            other.m_fd = -1;
        }
        return *this;
    }
    int get() const { return m_fd; }
    bool open() const { return m_fd >= 0; }
    void reset()
    {
        // 0 is a valid descriptor, so -1 marks an empty one, and a second reset does nothing.
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

struct Pipe
{
    Descriptor read;
    Descriptor write;
};

// Close-on-exec from the start: a program started meanwhile by another thread must not keep
// the write end of another program's input open, or that program never sees its input end.
bool makePipe(Pipe &pipe, std::string &error)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    pipe.read = Descriptor(fds[0]);
    pipe.write = Descriptor(fds[1]);
    return true;
}

// SIGPIPE held back on this thread while the input is written, so that a program that ends
// without reading all of it cannot end ours; one raised meanwhile is taken before it ends.
class SigpipeHeld
{
public:
    SigpipeHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE already pending before we started is not ours, and the destructor then leaves
        // it in place.
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_before);
    }
    ~SigpipeHeld()
    {
        if (!m_wasPending) {
            // The zero timeout makes sigtimedwait poll without waiting. This must come before the
            // old mask is restored, since unblocking would deliver a SIGPIPE still pending.
            const timespec now {};
            while (sigtimedwait(&m_pipe, nullptr, &now) == SIGPIPE) { }
        }
        pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    }

private:
    sigset_t m_pipe;
    sigset_t m_before;
    bool m_wasPending = false;
};

// The descriptors the parent keeps while the program runs.
struct Streams
{
    Descriptor input;
    std::array<Descriptor, 3> outputs; // standard output, standard error, descriptor 3
};

// Pairs the init and destroy calls of the spawn settings, so that each way out of spawn() releases
// them.
class Spawn
{
public:
    Spawn()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~Spawn()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

// Starts the program and moves the parent's pipe ends into streams. On failure it returns false
// with the reason in error, and the pipes made so far close by themselves.
bool spawn(const ChildProcess &child, pid_t &pid, Streams &streams, std::string &error)
{
    // The ends not moved into streams close with this array on return. If the parent kept an
    // output's write end, exchange would never read its end.
    std::array<Pipe, 4> pipes; // input, output, errors, descriptor 3
    const size_t count = child.collectDescriptor3 ? 4 : 3;
    for (size_t i = 0; i < count; ++i) {
        if (!makePipe(pipes[i], error))
            return false;
    }
    Spawn spawn;
    // The duplicates made on 0, 1, 2 and 3 lose close-on-exec; the original pipe ends keep it and
    // vanish when the program starts.
    posix_spawn_file_actions_adddup2(&spawn.actions, pipes[0].read.get(), 0);
    for (size_t i = 1; i < count; ++i)
        posix_spawn_file_actions_adddup2(&spawn.actions, pipes[i].write.get(), int(i));
    // The program starts with the signals as a new process has them, whatever ours holds.
    sigset_t none;
    // A blocked mask and an ignored SIGPIPE would both be inherited by the program, hence the
    // empty mask and the reset to the default action.
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&spawn.attributes, &none);
    posix_spawnattr_setsigdefault(&spawn.attributes, &defaults);
    posix_spawnattr_setflags(&spawn.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> args = child.arguments;
    args.insert(args.begin(), child.program);
    std::vector<char *> argv;
    // argv points into the strings of args, so args must not change from here until posix_spawn
    // returns.
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid, child.program.c_str(), &spawn.actions, &spawn.attributes,
                                   argv.data(), environ);
    // posix_spawn returns the error number itself and need not set errno.
    if (failed != 0) {
        error = child.program + ": " + std::strerror(failed);
        return false;
    }
    streams.input = std::move(pipes[0].write);
    for (size_t i = 1; i < count; ++i)
        streams.outputs[i - 1] = std::move(pipes[i].read);
    ::fcntl(streams.input.get(), F_SETFL, O_NONBLOCK);
    return true;
}

// Feeds the input and collects the outputs until every output has ended; false when
// cancelled first.
bool exchange(const ChildProcess &child, Streams &streams, std::array<std::string *, 3> collected)
{
    SigpipeHeld held;
    size_t written = 0;
    // With nothing to write, closing at once lets the program see the end of its input.
    if (child.input.empty())
        streams.input.reset();
    for (;;) {
        std::vector<pollfd> polled;
        if (streams.input.open())
            polled.push_back({streams.input.get(), POLLOUT, 0});
        for (const Descriptor &out : streams.outputs) {
            if (out.open())
                polled.push_back({out.get(), POLLIN, 0});
        }
        // Once the outputs have ended, input still unwritten is dropped; waiting for room to write
        // it could block on a program that no longer reads.
        if (polled.empty() || (polled.size() == 1 && streams.input.open()))
            return true;
        if (child.cancelled && child.cancelled())
            return false;
        // With a cancelled callback, poll wakes at least every 20 ms so that it is asked again;
        // without one it waits until a descriptor is ready.
        const int ready = ::poll(polled.data(), polled.size(), child.cancelled ? 20 : -1);
        if (ready < 0 && errno != EINTR)
            return true;
        for (const pollfd &p : polled) {
            if (p.revents == 0)
                continue;
            if (p.fd == streams.input.get()) {
                const ssize_t n
                    = ::write(p.fd, child.input.data() + written, child.input.size() - written);
                if (n > 0)
                    written += size_t(n);
                // Closing after the last byte signals the end of input. An error such as EPIPE,
                // when the program has stopped reading, also closes it, while the outputs are
                // still collected.
                if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == child.input.size())
                    streams.input.reset();
                continue;
            }
            for (size_t i = 0; i < streams.outputs.size(); ++i) {
                if (streams.outputs[i].get() != p.fd)
                    continue;
                char buffer[65536];
                // One read for each report from poll, as these descriptors are blocking and a
                // second read could wait. A result of 0 means that the write ends are closed.
                const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
                if (n > 0)
                    collected[i]->append(buffer, size_t(n));
                else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                    streams.outputs[i].reset();
            }
        }
    }
}

} // namespace

ChildProcess::Result ChildProcess::Run() const
{
    Result result;
    pid_t pid = 0;
    Streams streams;
    if (!spawn(*this, pid, streams, result.error))
        return result;
    result.started = true;
    result.cancelled
        = !exchange(*this, streams, {&result.output, &result.errors, &result.descriptor3});
    // The program has not been waited for yet, so its pid cannot have passed to another process.
    if (result.cancelled)
        ::kill(pid, SIGKILL);
    // Closed before the wait: a program still reading its input then sees the end of it instead of
    // keeping waitpid waiting forever.
    streams = Streams();
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

// The regular-file test matters because on a folder X_OK means permission to search it.
bool IsExecutableFile(const std::string &path)
{
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)
        && ::access(path.c_str(), X_OK) == 0;
}

// Takes the entries in order, the first match winning. For "/a::/b" start goes 0, 3, 4: "/a" is
// tried, the empty entry at 3 is skipped, "/b" is tried, and start = 7 passes the length 6 and
// ends the loop.
std::string FindOnPath(const std::string &name)
{
    const char *path = std::getenv("PATH");
    const std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        // An empty entry would mean the working folder: never looked in.
        if (end > start) {
            const std::string candidate = folders.substr(start, end - start) + "/" + name;
            if (IsExecutableFile(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

} // namespace fb
