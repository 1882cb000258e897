// The stop name drawn straight into an X11 window, on an Xvfb of the tests' own: what the
// server shows while the name scrolls is what the widgets would paint at that moment.
#include "controls/ChimeiCtl_B.h"
#include "support/FixedClock.h"
#include "support/X11Screen.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace fb::test;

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
        EXPECT_TRUE(ShowsWhatItPaints(top));
        start = OnScreen(top);
    }

    fb::test::FixedClock clock;
    QWidget top;
    fb::ChimeiCtl_B *chimei = new fb::ChimeiCtl_B(clock, &top);
    int elapsed = 0;
    QImage start;
};

TEST_F(ChimeiX11Test, TheScreenShowsWhatTheWidgetsPaintAllAlongTheScroll)
{
    ASSERT_TRUE(WaitExposed(top));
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
        const QImage expected = Painted(top);
        EXPECT_EQ(expected == start, m.blank);
        EXPECT_TRUE(OnScreen(top) == expected);
    }
    elapsed = 0;
    clock.steady = 0us;
    setName("あいうえおかきくけこ");
    runTo(1500 + 3000);
    const QImage expected = Painted(top);
    ASSERT_FALSE(expected == start);
    EXPECT_TRUE(OnScreen(top) == expected);
}

TEST_F(ChimeiX11Test, AWindowUncoveredShowsTheNameWhereItIsNow)
{
    ASSERT_TRUE(WaitExposed(top));
    setName("県立中央病院前経由駅北口");
    runTo(1500 + 3000);
    QWidget over;
    over.setGeometry(top.geometry());
    over.show();
    ASSERT_TRUE(WaitExposed(over));
    over.hide();
    ASSERT_FALSE(Painted(top) == start) << "the name has moved";
    EXPECT_TRUE(ShowsWhatItPaints(top));
}

} // namespace

int main(int argc, char **argv)
{
    return fb::test::RunTestsOnPrivateXvfb(argc, argv, "640x480x24");
}
