#pragma once

#include "resources/FontMap.h"
#include "support/PrivateXvfb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>

namespace fb::test {

// Qt and the X server level with each other, however slow either is: what was painted or asked
// of the server has been done, and what the server sent back (an expose, then the painting it
// asks for) has been handled. Each round can raise work for one more.
inline void SettleWithServer()
{
    for (int round = 0; round < 3; ++round)
        QGuiApplication::sync();
}

inline bool WaitExposed(QWidget &w)
{
    QElapsedTimer timer;
    timer.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    SettleWithServer();
    return w.windowHandle() && w.windowHandle()->isExposed();
}

// What the X server shows of the window.
inline QImage OnScreen(QWidget &top)
{
    return top.screen()->grabWindow(top.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// What the widgets would paint now.
inline QImage Painted(QWidget &top)
{
    return top.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the screen comes to show what the widgets paint. A window uncovered or given a new
// name is painted again only once Qt's update has come, so the events run until it has; the time
// limit only ends a test that fails.
inline bool ShowsWhatItPaints(QWidget &top)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        SettleWithServer();
        if (OnScreen(top) == Painted(top))
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return false;
}

// The main of a test of what only a real X server shows: every test runs on an Xvfb of its own.
inline int RunTestsOnPrivateXvfb(int argc, char **argv, const char *screen)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    PrivateXvfb server(screen);
    if (server.display().empty()) {
        std::fprintf(stderr, "Xvfb did not start (is the xvfb package installed?)\n");
        return 1;
    }
    qputenv("DISPLAY", server.display().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}

} // namespace fb::test
