#include "app/Session.h"
#include "panel/frmCtl.h"
#include "platform/SessionBus.h"
#include "resources/FontMap.h"

#include <QApplication>

int main(int argc, char **argv)
{
    fb::NoSessionBusAutolaunch();
    QApplication app(argc, argv);
    // The control panel's close is the only way out: it asks, saves and ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    fb::InstallFontSubstitutions();
    fb::Session session;
    QObject::connect(&session.Panel(), &fb::frmCtl::shutDown, &app, [] { QApplication::exit(0); });
    session.Start();
    return app.exec();
}
