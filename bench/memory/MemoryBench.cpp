// Memory: ten runs of the simulator on the sample's settings under a private Xvfb, driven
// through its control panel (bench_memory_driver: the session as main() makes it), with VmRSS,
// RssAnon and RssFile after the start, after a route setting and after the first announcement,
// beside a bare Qt window of the board's size. MB here are 1024 kB, as /proc counts them.
#include "support/BenchReport.h"
#include "support/MapWatch.h"
#include "support/XvfbServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Measures processes from outside or has them report on themselves, and compares the worst figures
// with the two goals. main() starts the private X server and a watcher on it, then takes the
// median of three bare windows as the baseline. Each of the ten runs then starts a fresh driver
// process, whose standard output comes back through a pipe as one line per phase. Any run that
// fails ends the program at once, so the printed worst case covers all ten or is not printed at
// all.
constexpr int Runs = 10;
constexpr double GoalRssMb = 75;
constexpr double GoalAnonMb = 40;

// A figure of -1 means that it was not read. The order of the fields matters: memoryOf, parseLine
// and bareTypical all fill them as rss, anon, file, shmem.
struct Memory
{
    long rss = -1, anon = -1, file = -1, shmem = -1; // kB
};

double mb(long kB)
{
    return kB / 1024.0;
}

// The newline before the name ties the match to the start of a line. For "\nVmRSS:\t 51234 kB" the
// offset 5 + 2 skips the newline, the name and the colon; stol then passes over the blanks and
// stops at the unit, giving 51234. A missing field gives -1.
long statusField(const std::string &status, const std::string &name)
{
    const size_t at = status.find("\n" + name + ":");
    return at == std::string::npos ? -1 : std::stol(status.substr(at + name.size() + 2));
}

Memory memoryOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    const std::string status((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    return {statusField(status, "VmRSS"), statusField(status, "RssAnon"),
            statusField(status, "RssFile"), statusField(status, "RssShmem")};
}

// Called only in a forked child, so the parent's own environment stays as it is.
void setChildEnvironment(const std::string &display)
{
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

// The bare window, mapped and left a second to settle.
bool bareWindow(const std::string &display, fb::bench::MapWatch &watch, Memory &memory)
{
    // Done before the fork, while the new window cannot exist yet, so its map event cannot be lost
    // here.
    watch.drain();
    const pid_t child = fork();
    if (child == 0) {
        setChildEnvironment(display);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        execl(FB_BARE_WINDOW, FB_BARE_WINDOW, static_cast<char *>(nullptr));
        // Reached only when execl fails. _exit leaves without flushing the copy of the parent's
        // stdio buffers, which would print pending text twice.
        _exit(127);
    }
    // A default time point stands for no window within 20 seconds; memory is then left untouched.
    const bool mapped = watch.waitForMap("bare-window", std::chrono::seconds(20))
        != std::chrono::steady_clock::time_point {};
    if (mapped) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        memory = memoryOf(child);
    }
    // Runs whether or not the window appeared, and only after its memory was read, since the
    // figures vanish with the process. waitpid then removes the zombie.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return mapped;
}

// An empty failure means success; only then are all three sets of figures filled in.
struct DriverRun
{
    Memory start, route, announced;
    std::string failure;
};

// Accepts just the lines with a known phase and four numbers, in the order MemoryDriver.cpp prints
// them. Anything else on the driver's output returns false and is passed over.
bool parseLine(const std::string &line, DriverRun &run)
{
    std::istringstream in(line);
    std::string phase;
    Memory m;
    if (!(in >> phase >> m.rss >> m.anon >> m.file >> m.shmem))
        return false;
    if (phase == "start")
        run.start = m;
    else if (phase == "route")
        run.route = m;
    else if (phase == "announced")
        run.announced = m;
    else
        return false;
    return true;
}

DriverRun driverRun(const std::string &display, const std::string &log)
{
    DriverRun run;
    int out[2];
    if (pipe(out) != 0) {
        run.failure = "no pipe";
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        setChildEnvironment(display);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        // Opened before the chdir, so a relative path still refers to the folder the benchmark was
        // started in. O_TRUNC leaves the log with the latest run only.
        const int errors = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(errors, STDERR_FILENO);
        // As `make run` starts the simulator: in the sample folder, with the settings beside it.
        if (chdir(FB_SAMPLE_DIR) != 0)
            _exit(126);
        execl(FB_MEMORY_DRIVER, FB_MEMORY_DRIVER, FB_SAMPLE_SETTINGS, static_cast<char *>(nullptr));
        _exit(127);
    }
    // The parent must give up its own write end, or read() would never see the end of the stream
    // after the driver exits.
    close(out[1]);
    std::string text;
    // One limit for the whole run, not for each read: once 50 seconds have gone, poll waits at
    // most another 70.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait {out[0], POLLIN, 0};
        // The remaining time is tested first because poll takes a negative timeout as waiting
        // forever.
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
            run.failure = "timed out";
            kill(child, SIGKILL);
            break;
        }
        char buffer[512];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        // A read may end in the middle of a line, so the text is gathered whole and split
        // afterwards.
        text.append(buffer, static_cast<size_t>(got));
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::istringstream lines(text);
    std::string line;
    int phases = 0;
    while (std::getline(lines, line))
        phases += parseLine(line, run);
    // All three phases and a clean exit are both required. A timeout keeps its own message,
    // although the killed child fails this test too.
    if (run.failure.empty() && (phases != 3 || !WIFEXITED(status) || WEXITSTATUS(status) != 0))
        run.failure = "the driver stopped early (see " + log + ")";
    return run;
}

// Takes a copy because it sorts, and needs at least one value. {51, 50, 54} gives 51; with four
// values the middle two are averaged.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printRow(const char *name, const Memory &m)
{
    std::printf("  %-22s %7.1f %8.1f %8.1f %8.1f\n", name, mb(m.rss), mb(m.anon), mb(m.file),
                mb(m.shmem));
}

} // namespace

int main()
{
    // Declared before the watcher, so it is destroyed after it and the display outlasts the
    // connection.
    fb::bench::XvfbServer server;
    if (!server.ok())
        return 1;
    fb::bench::MapWatch watch(server.display());
    if (!watch.ok()) {
        std::fprintf(stderr, "cannot connect to %s\n", server.display().c_str());
        return 1;
    }

    std::vector<Memory> bare(3);
    for (Memory &m : bare) {
        if (!bareWindow(server.display(), watch, m)) {
            std::fprintf(stderr, "the bare window was not mapped\n");
            return 1;
        }
    }
    // Each field gets its own median, so the typical row may combine figures from different
    // windows.
    const auto bareMedian = [&](long Memory::*field) {
        std::vector<double> values;
        for (const Memory &m : bare)
            values.push_back(static_cast<double>(m.*field));
        return static_cast<long>(median(values));
    };
    const Memory bareTypical {bareMedian(&Memory::rss), bareMedian(&Memory::anon),
                              bareMedian(&Memory::file), bareMedian(&Memory::shmem)};

    const std::string log = std::string(FB_BENCH_DIR) + "/memory-driver.log";
    std::printf("memory in MB (1024 kB): VmRSS, RssAnon, RssFile, RssShmem\n");
    printRow("bare window (median)", bareTypical);
    // The two maxima are kept apart and may come from different runs or phases.
    long worstRss = 0, worstAnon = 0;
    for (int i = 1; i <= Runs; ++i) {
        const DriverRun run = driverRun(server.display(), log);
        if (!run.failure.empty()) {
            std::fprintf(stderr, "run %d: %s\n", i, run.failure.c_str());
            return 1;
        }
        std::printf(" run %d\n", i);
        printRow("after the start", run.start);
        printRow("after a route setting", run.route);
        printRow("after the announcement", run.announced);
        for (const Memory &m : {run.start, run.route, run.announced}) {
            worstRss = std::max(worstRss, m.rss);
            worstAnon = std::max(worstAnon, m.anon);
        }
    }
    std::printf("worst of %d runs: VmRSS %.1f MB (goal <= %.0f), RssAnon %.1f MB (goal <= %.0f)\n",
                Runs, mb(worstRss), GoalRssMb, mb(worstAnon), GoalAnonMb);
    char figure[96];
    std::snprintf(figure, sizeof figure, "VmRSS %.1f MB, RssAnon %.1f MB (bare %.1f)", mb(worstRss),
                  mb(worstAnon), mb(bareTypical.rss));
    fb::bench::ReportFigure("memory, worst of 10 runs", figure, "<= 75 MB, <= 40 MB anon");
    // The exit code tells the cases apart: 0 when both goals are met, 2 when one is missed, and 1,
    // returned earlier, when measuring failed.
    return mb(worstRss) <= GoalRssMb && mb(worstAnon) <= GoalAnonMb ? 0 : 2;
}
