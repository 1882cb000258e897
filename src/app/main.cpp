#include "app/CommandLine.h"
#include "app/DisplayWatch.h"
#include "app/FontWarmUp.h"
#include "app/Program.h"
#include "app/RemoteChannel.h"
#include "app/Session.h"
#include "app/TripPlayer.h"
#include "panel/frmCtl.h"
#include "platform/QtTranslation.h"
#include "platform/SessionBus.h"
#include "resources/BuiltInPictures.h"
#include "resources/FontMap.h"
#include "sound/SpeechLibraries.h"

#include <QAccessible>
#include <QApplication>

#include <cstdio>
#include <future>
#include <memory>

int main(int argc, char **argv)
{
    fb::NoSessionBusAutolaunch();
    // Before the application: the help and the version need no display.
    const fb::CommandLine line = fb::ReadCommandLine(argc, argv);
    if (line.exitStatus) {
        fb::PrintAnswer(line);
        return *line.exitStatus;
    }
    // Read beside the application's set-up, which does not need it.
    const std::shared_future<void> fontConfiguration = fb::ReadFontConfiguration();
    // Qt's own pickers, which speak the Japanese of its translation whatever the desktop's.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Without a display Qt would abort, telling the user to reinstall.
    fb::DisplayWatch displayWatch;
    QApplication app(argc, argv);
    displayWatch.Done();
    QApplication::setApplicationName(QStringLiteral("fareboard"));
    QApplication::setApplicationVersion(QStringLiteral(FB_VERSION));
    // The control panel's close is the only way out: it asks, saves and ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Started before the speech libraries load: while they do, a new thread waits for them.
    fb::SessionSeams seams;
    seams.facePicture = std::async(std::launch::async, fb::BuiltInPanelPicture).share();
    fb::InstallQtJapanese();
    fb::InstallFontSubstitutions();
    const fb::FontWarmUp fonts(fontConfiguration);
    // The accessibility bridge starts a thread of Qt's for the session bus, and that thread
    // loads a library. Done now, before the speech libraries load beside the windows' build:
    // at the first label it would wait on the dynamic loader's lock that their load holds.
    QAccessible::isActive();
    const std::shared_future<void> speechLibraries = fb::OpenSpeechLibrariesAhead();
    // The designed fonts' stand-ins are looked up in the configuration: read once, not again.
    fontConfiguration.wait();
    fb::Program program(line.options, seams);
    // Asked for, the control channel listens before the windows show; one already taken ends
    // the run here.
    std::unique_ptr<fb::RemoteChannel> channel;
    if (line.options.control) {
        channel = std::make_unique<fb::RemoteChannel>(program.Running());
        channel->SetPlayer(&program.Player());
        const QString error
            = channel->Listen(line.options.controlSocket.isEmpty() ? fb::DefaultRemotePath()
                                                                   : line.options.controlSocket);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "fareboard: %s\n", error.toLocal8Bit().constData());
            return 1;
        }
    }
    QObject::connect(&program.Running().Panel(), &fb::frmCtl::shutDown, &app,
                     [] { QApplication::exit(0); });
    program.Start();
    return app.exec();
}
