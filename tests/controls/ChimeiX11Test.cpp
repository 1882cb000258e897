// The stop name drawn straight into an X11 window, on an Xvfb of the tests' own: what the
// server shows while the name scrolls is what the widgets would paint at that moment.
#include "controls/ChimeiCtl_B.h"
#include "resources/FontMap.h"
#include "support/FixedClock.h"
#include "support/PrivateXvfb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace std::chrono_literals;

// Brings Qt and the X server level with each other, however slow either is: what was painted
// or asked of the server has been done, and what the server sent back (an expose, then the
// painting it asks for) has been handled. Each round can raise work for one more.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QGuiApplication::sync();
}

bool waitExposed(QWidget &w)
{
    QElapsedTimer timer;
    timer.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    settle();
    return w.windowHandle() && w.windowHandle()->isExposed();
}

QImage onScreen(QWidget &top)
{
    return top.screen()->grabWindow(top.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage painted(QWidget &top)
{
    return top.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the screen comes to show what the widgets paint. A window uncovered or given a new
// name is painted again only once Qt's update has come, so the events run until it has; the time
// limit only ends a test that fails.
bool showsWhatItPaints(QWidget &top)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        settle();
        if (onScreen(top) == painted(top))
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return false;
}

struct ChimeiX11Test : testing::Test
{
    ChimeiX11Test()
    {
        top.setGeometry(20, 20, 120, 232);
        chimei->setGeometry(30, 20, 35, 192);
        chimei->SetForeColor(8438015);
        chimei->SetSpeed(5);
        chimei->SetScrollStartWait(1500);
        // A label beside the name, and a widget over its top right corner that the name
        // passes under.
        auto *label = new QLabel(QString::fromUtf8("１"), &top);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setGeometry(70, 20, 40, 20);
        auto *cover = new QWidget(&top);
        cover->setAutoFillBackground(true);
        QPalette red = cover->palette();
        red.setColor(QPalette::Window, Qt::red);
        cover->setPalette(red);
        cover->setGeometry(55, 10, 20, 30);
        clock.steady = 0us;
        top.show();
    }
    // Moves the scroll to ms after the name was set, a timer tick at a time, without letting
    // the widgets paint.
    void runTo(int ms)
    {
        for (; elapsed < ms; elapsed = std::min(ms, elapsed + 16)) {
            clock.steady = std::chrono::milliseconds(elapsed);
            chimei->Tick();
        }
        clock.steady = std::chrono::milliseconds(ms);
        chimei->Tick();
    }
    void setName(const char *utf8)
    {
        chimei->SetChimei(QString::fromUtf8(utf8));
        EXPECT_TRUE(showsWhatItPaints(top));
        start = onScreen(top);
    }

    fb::test::FixedClock clock;
    QWidget top;
    fb::ChimeiCtl_B *chimei = new fb::ChimeiCtl_B(clock, &top);
    int elapsed = 0;
    QImage start;
};

TEST_F(ChimeiX11Test, TheScreenShowsWhatTheWidgetsPaintAllAlongTheScroll)
{
    ASSERT_TRUE(waitExposed(top));
    setName("県立中央病院前経由駅北口");
    // The 12 cells rise 768 rows at 62.5 a second after the start pause, wrap, and rise again.
    const struct
    {
        int ms;
        bool blank;
    } moments[]
        = {{1500 + 700, false},  {1500 + 6000, false},        {1500 + 8500, false},
           {1500 + 12400, true}, {1500 + 12288 + 1000, true}, {1500 + 12288 + 1500 + 900, false}};
    for (const auto &m : moments) {
        SCOPED_TRACE(m.ms);
        runTo(m.ms);
        const QImage expected = painted(top);
        EXPECT_EQ(expected == start, m.blank);
        EXPECT_TRUE(onScreen(top) == expected);
    }
    elapsed = 0;
    clock.steady = 0us;
    setName("あいうえおかきくけこ");
    runTo(1500 + 3000);
    const QImage expected = painted(top);
    ASSERT_FALSE(expected == start);
    EXPECT_TRUE(onScreen(top) == expected);
}

TEST_F(ChimeiX11Test, AWindowUncoveredShowsTheNameWhereItIsNow)
{
    ASSERT_TRUE(waitExposed(top));
    setName("県立中央病院前経由駅北口");
    runTo(1500 + 3000);
    QWidget over;
    over.setGeometry(top.geometry());
    over.show();
    ASSERT_TRUE(waitExposed(over));
    over.hide();
    ASSERT_FALSE(painted(top) == start) << "the name has moved";
    EXPECT_TRUE(showsWhatItPaints(top));
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    fb::test::PrivateXvfb server;
    if (server.display().empty()) {
        std::fprintf(stderr, "Xvfb did not start (is the xvfb package installed?)\n");
        return 1;
    }
    qputenv("DISPLAY", server.display().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    fb::InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
