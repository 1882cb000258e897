// Start-up: from exec to the board window mapped, against a bare Qt window of the board's size,
// both under one Xvfb, in alternating runs; the figure is the ratio of the medians.
#include "support/BenchReport.h"
#include "support/MapWatch.h"
#include "support/XvfbServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Program
{
    const char *path;
    const char *workDir;
    const char *title;
    std::vector<double> ms;
};

// Starts the program, waits for its window, ends it; the milliseconds from exec to the map,
// or -1.
double timeOneStart(const Program &program, const std::string &display, fb::bench::MapWatch &watch)
{
    watch.drain();
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (chdir(program.workDir) != 0)
            _exit(126);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        dup2(null, STDOUT_FILENO);
        execl(program.path, program.path, static_cast<char *>(nullptr));
        _exit(127);
    }
    const Clock::time_point mapped = watch.waitForMap(program.title, std::chrono::seconds(20));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (mapped == Clock::time_point {})
        return -1;
    return std::chrono::duration<double, std::milli>(mapped - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    // For comparing a change: another build of fareboard, timed in the same alternation and
    // reported beside the figure, never in it.
    const char *other = argc > 2 ? argv[2] : nullptr;
    fb::bench::XvfbServer server;
    if (!server.ok())
        return 1;
    fb::bench::MapWatch watch(server.display());
    if (!watch.ok()) {
        std::fprintf(stderr, "cannot connect to %s\n", server.display().c_str());
        return 1;
    }
    Program bare {FB_BARE_WINDOW, ".", "bare-window", {}};
    Program board {FB_FAREBOARD, FB_SAMPLE_DIR, "ハルモアシステム", {}};
    // A first start of each warms the file cache; it is not counted.
    timeOneStart(bare, server.display(), watch);
    timeOneStart(board, server.display(), watch);
    Program otherBoard {other, FB_SAMPLE_DIR, "ハルモアシステム", {}};
    std::vector<Program *> programs {&bare, &board};
    if (other) {
        timeOneStart(otherBoard, server.display(), watch);
        programs.push_back(&otherBoard);
    }
    for (int i = 0; i < runs; ++i) {
        for (Program *program : programs) {
            const double ms = timeOneStart(*program, server.display(), watch);
            if (ms < 0) {
                std::fprintf(stderr, "%s: no window mapped\n", program->path);
                return 1;
            }
            program->ms.push_back(ms);
        }
    }
    const double bareMs = median(bare.ms);
    const double boardMs = median(board.ms);
    const double ratio = boardMs / bareMs;
    std::printf("start-up to the window mapped, median of %d runs each\n", runs);
    std::printf("  bare Qt window  %7.1f ms (min %.1f, max %.1f)\n", bareMs,
                *std::min_element(bare.ms.begin(), bare.ms.end()),
                *std::max_element(bare.ms.begin(), bare.ms.end()));
    std::printf("  fareboard       %7.1f ms (min %.1f, max %.1f)\n", boardMs,
                *std::min_element(board.ms.begin(), board.ms.end()),
                *std::max_element(board.ms.begin(), board.ms.end()));
    std::printf("  ratio           %7.2fx (goal <= 1.5x)\n", ratio);
    if (other) {
        const double otherMs = median(otherBoard.ms);
        std::printf("  %s  %7.1f ms (min %.1f), ratio %.2fx\n", other, otherMs,
                    *std::min_element(otherBoard.ms.begin(), otherBoard.ms.end()),
                    otherMs / bareMs);
    }
    char figure[64];
    std::snprintf(figure, sizeof figure, "%.2fx (%.0f / %.0f ms)", ratio, boardMs, bareMs);
    fb::bench::ReportFigure("start-up, board mapped / bare window", figure, "<= 1.5x");
    return ratio <= 1.5 ? 0 : 2;
}
