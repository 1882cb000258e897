// The stop-name scroll's CPU, program and X server together, against the busy-loop design (a
// 35 x 192 widget repainted back to back), all on one Xvfb of 1920 x 1080: the board at its own
// size, in a window at scale 2, and on the whole screen (scale 2, centred). The same executable
// plays each program as a child: --busy-loop, --scroll, --scroll-scale2 or --scroll-fullscreen.
#include "board/Form1.h"
#include "board/ScaledBoard.h"
#include "controls/ChimeiCtl_B.h"
#include "platform/Clock.h"
#include "platform/QtMsgBox.h"
#include "resources/FontMap.h"
#include "support/BenchReport.h"
#include "support/XvfbServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *const LongName = "県立中央病院前経由駅北口"; // 12 cells

// The strip moved up one pixel per repaint, as a loop of processEvents and repaint would.
class BusyStrip : public QWidget
{
public:
    explicit BusyStrip(QWidget *parent)
        : QWidget(parent)
        , m_strip(37, 384, QImage::Format_RGB32)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_strip.fill(QColor(128, 128, 128));
        QPainter p(&m_strip);
        for (int y = 0; y < m_strip.height(); y += 4)
            p.fillRect(2 + (y / 4) % 30, y, 4, 2, QColor(255, 192, 0));
    }
    void step() { m_top = m_top <= -m_strip.height() ? 192 : m_top - 1; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 128));
        p.drawImage(0, m_top, m_strip);
    }

private:
    QImage m_strip;
    int m_top = 192;
};

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void tellReady()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

int runBusyLoop()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("busy-loop"));
    window.resize(690, 248);
    auto *strip = new BusyStrip(&window);
    strip->setGeometry(600, 28, 35, 192);
    window.show();
    settle(300);
    tellReady();
    for (;;) {
        strip->step();
        strip->repaint();
        QCoreApplication::processEvents();
    }
}

int runScroll(int scale, bool fullScreen)
{
    fb::InstallFontSubstitutions();
    fb::QtMsgBox msgBox;
    fb::SystemClock clock;
    fb::Form1 board(msgBox, clock);
    board.ChimeiCtl->SetSpeed(5);
    board.ChimeiCtl->SetScrollStartWait(1500);
    std::unique_ptr<fb::ScaledBoard> view;
    if (scale > 1 || fullScreen) {
        view = std::make_unique<fb::ScaledBoard>(board, scale);
        view->show();
    }
    board.show();
    if (fullScreen) {
        view->SetFullScreen(true);
        // No window manager makes it the screen's size.
        view->setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
    settle(300);
    board.SetChimei(LongName);
    tellReady();
    return QApplication::exec();
}

struct Cost
{
    double programMs = 0;
    double serverMs = 0;
    double perSecond(double seconds) const { return (programMs + serverMs) / seconds; }
};

// Runs this executable as the given child under the server and measures seconds of its CPU
// and the server's from the moment it is ready.
bool measure(const char *self, const char *role, const fb::bench::XvfbServer &server,
             double seconds, Cost &cost)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        setenv("DISPLAY", server.display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(self, self, role, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char line[16] = {};
    const bool ready
        = read(fds[0], line, sizeof line - 1) > 0 && std::strncmp(line, "ready", 5) == 0;
    bool ok = false;
    if (ready) {
        const double program0 = fb::bench::ProcessCpuMs(child);
        const double server0 = fb::bench::ProcessCpuMs(server.pid());
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        cost.programMs = fb::bench::ProcessCpuMs(child) - program0;
        cost.serverMs = fb::bench::ProcessCpuMs(server.pid()) - server0;
        ok = program0 >= 0 && server0 >= 0;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(fds[0]);
    return ok;
}

struct Role
{
    const char *flag;
    const char *figure;
};

const Role Scrolls[] = {
    {"--scroll", "scroll CPU / busy loop"},
    {"--scroll-scale2", "scroll CPU at --scale 2 / busy loop"},
    {"--scroll-fullscreen", "scroll CPU in full screen / busy loop"},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && !std::strcmp(argv[1], "--busy-loop")) {
        QApplication app(argc, argv);
        return runBusyLoop();
    }
    for (const Role &role : Scrolls) {
        if (argc > 1 && !std::strcmp(argv[1], role.flag)) {
            QApplication app(argc, argv);
            const bool full = !std::strcmp(role.flag, "--scroll-fullscreen");
            return runScroll(!std::strcmp(role.flag, "--scroll") ? 1 : 2, full);
        }
    }
    fb::bench::XvfbServer server("1920x1080x24");
    if (!server.ok())
        return 1;
    // The scroll is timed over more than one round: the start pause, the whole rise, the wrap
    // pause and a part of the next rise.
    constexpr double BusySeconds = 5;
    constexpr double ScrollSeconds = 20;
    constexpr double Goal = 0.02;
    Cost busy;
    if (!measure(argv[0], "--busy-loop", server, BusySeconds, busy)) {
        std::fprintf(stderr, "a child did not start under %s\n", server.display().c_str());
        return 1;
    }
    std::printf("CPU per second, program + X server\n");
    std::printf("  busy loop          %7.1f ms/s (program %.0f, server %.0f ms over %.0f s)\n",
                busy.perSecond(BusySeconds), busy.programMs, busy.serverMs, BusySeconds);
    bool met = true;
    for (const Role &role : Scrolls) {
        Cost scroll;
        if (!measure(argv[0], role.flag, server, ScrollSeconds, scroll)) {
            std::fprintf(stderr, "%s did not start under %s\n", role.flag,
                         server.display().c_str());
            return 1;
        }
        const double ratio = scroll.perSecond(ScrollSeconds) / busy.perSecond(BusySeconds);
        std::printf("  %-18s %7.1f ms/s (program %.0f, server %.0f ms over %.0f s): %.3fx\n",
                    role.flag + 2, scroll.perSecond(ScrollSeconds), scroll.programMs,
                    scroll.serverMs, ScrollSeconds, ratio);
        char figure[64];
        std::snprintf(figure, sizeof figure, "%.3fx (%.1f / %.0f ms/s)", ratio,
                      scroll.perSecond(ScrollSeconds), busy.perSecond(BusySeconds));
        fb::bench::ReportFigure(role.figure, figure, "<= 0.02x");
        met = met && ratio <= Goal;
    }
    return met ? 0 : 2;
}
