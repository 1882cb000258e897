// The simulator as main() starts it, on the sample's settings, driven through its control
// panel: a route setting by the entry lists, then the first announcement by 送り. After the
// start, the route setting and the announcement it prints a line of its own memory figures:
// "<phase> <VmRSS> <RssAnon> <RssFile> <RssShmem>" in kB. Run by bench_memory.
#include "app/FontWarmUp.h"
#include "app/Program.h"
#include "panel/frmCtl.h"
#include "platform/QtTranslation.h"
#include "platform/SessionBus.h"
#include "resources/FontMap.h"
#include "sound/SdlAudioOut.h"
#include "sound/mdlM_Tape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        runEvents(10);
    }
    return true;
}

long statusField(const std::string &status, const std::string &name)
{
    const size_t at = status.find("\n" + name + ":");
    return at == std::string::npos ? -1 : std::stol(status.substr(at + name.size() + 2));
}

void printMemory(const char *phase)
{
    std::ifstream in("/proc/self/status");
    const std::string status((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    std::printf("%s %ld %ld %ld %ld\n", phase, statusField(status, "VmRSS"),
                statusField(status, "RssAnon"), statusField(status, "RssFile"),
                statusField(status, "RssShmem"));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SETTINGS_FILE (run in the sample folder)\n", argv[0]);
        return 2;
    }
    fb::NoSessionBusAutolaunch();
    const std::shared_future<void> fontConfiguration = fb::ReadFontConfiguration();
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fareboard"));
    QApplication::setQuitOnLastWindowClosed(false);
    fb::InstallQtJapanese();
    fb::InstallFontSubstitutions();
    const fb::FontWarmUp fonts(fontConfiguration);
    fb::SdlAudioOut audio;
    fb::SessionSeams seams;
    seams.audioOut = &audio; // the real device, kept here to see when the speech has ended
    fb::ProgramOptions options;
    options.settingsFile = QString::fromLocal8Bit(argv[1]);
    fb::Program program(options, seams);
    fb::Session &session = program.Running();
    program.Start();
    // The device and the speech engine load on threads of their own after the start.
    runEvents(2000);
    printMemory("start");

    fb::frmCtl &panel = session.Panel();
    const char *route = "00012";
    for (size_t i = 0; i < panel.List2.size(); ++i)
        panel.List2[i]->setCurrentRow(route[i] - '0');
    for (QListWidget *digit : panel.List3)
        digit->setCurrentRow(digit == panel.List3.back() ? 1 : 0);
    panel.Command1[0]->click(); // returns once the board shows the route
    runEvents(500);
    if (session.TapeModule().GetTapeCount() == 0) {
        std::fprintf(stderr, "the route setting loaded no announcements\n");
        return 1;
    }
    printMemory("route");

    panel.cmdTapeNext->click();
    fb::SpeechLine &speech = audio.Speech();
    if (!waitFor([&] { return speech.SpeechActive(); }, 20000)
        || !waitFor([&] { return !speech.SpeechActive(); }, 60000)) {
        std::fprintf(stderr, "the first announcement was not spoken\n");
        return 1;
    }
    runEvents(500);
    printMemory("announced");
    return 0;
}
