/*
 * Checks the stop name control by the pixels it paints. Most tests set a name, grab the widget
 * into an image and collect the pixels of the foreground colour as Dots, whose extent and spread
 * show where a character stands and how it is turned. The scroll tests move time by hand with
 * AdvanceScroll and read StripTop, while one leaves the movement to the control's own timer. Names
 * of up to six cells stand still in the 192-pixel window; longer ones scroll.
 */
#include "controls/ChimeiCtl_B.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace fb {
namespace {

constexpr ColorRef Fore = 8438015;
constexpr ColorRef Back = 8421504;

// ColorRef holds red in its lowest byte, QRgb in the third. Fore is 0x80C0FF, which gives red 255,
// green 192, blue 128.
QRgb rgbOf(ColorRef c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The lit dots of a grabbed picture inside a rectangle, relative to its top-left.
struct Dots
{
    std::vector<QPoint> points;
    // The limits start inverted so that the first dot sets all four. Width and height mean
    // something only once there is a dot.
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;

    Dots(const QImage &picture, const QRect &area)
    {
        // QRect's bottom and right are the last row and column inside it, hence the <=.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.pixel(x, y) == rgbOf(Fore))
                    add(QPoint(x, y) - area.topLeft());
    }
    void add(QPoint p)
    {
        points.push_back(p);
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
    int countInRow(int y) const
    {
        return static_cast<int>(
            std::count_if(points.begin(), points.end(), [y](QPoint p) { return p.y() == y; }));
    }
};

struct ChimeiCtlTest : testing::Test
{
    ChimeiCtlTest() { chimei.SetForeColor(Fore); }
    // grab() paints the widget without showing it. RGB32 makes every pixel opaque, as qRgb does,
    // so colours can be compared with ==.
    QImage picture() { return chimei.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    Dots dots(const QRect &area) { return Dots(picture(), area); }
    Dots all() { return dots(QRect(0, 0, 35, 192)); }

    // Stands before chimei because members are built in order and the control takes the clock in
    // its constructor.
    SystemClock clock;
    ChimeiCtl_B chimei {clock};
};

// A one-cell name stands at the top 80; its cell covers x 2..32, y 80..110.
const QRect OneCell(2, 80, 31, 31);

TEST_F(ChimeiCtlTest, DesignedFontNamesResolveToInstalledJapaneseFonts)
{
    // The shapes and faces tested below depend on these two matches; QFontInfo reports the family
    // really used.
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("ＭＳ ゴシック"))).family(),
              QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("ＭＳ 明朝"))).family(),
              QStringLiteral("IPAMincho"));
}

TEST_F(ChimeiCtlTest, DotsStandApartAtATwoPixelPitch)
{
    chimei.SetChimei(QString::fromUtf8("駅"));
    const Dots d = dots(OneCell);
    ASSERT_FALSE(d.points.empty());
    for (QPoint p : d.points) {
        // Positions count from the cell's corner, so lit dots fall on even columns and rows and
        // the odd ones between stay dark.
        EXPECT_EQ(p.x() % 2, 0) << p.x();
        EXPECT_EQ(p.y() % 2, 0) << p.y();
    }
    EXPECT_EQ(d.points.size(), all().points.size()); // nothing outside the cell
}

TEST_F(ChimeiCtlTest, OpeningBracketIsTurnedIntoADownwardArc)
{
    chimei.SetChimei(QString::fromUtf8("（"));
    const Dots d = dots(OneCell);
    // An upright bracket is taller than wide; wider than tall means it was turned.
    ASSERT_GT(d.width(), d.height());
    const int middleX = (d.minX + d.maxX) / 2;
    // The middle of the arc is its top; its ends hang down at both sides.
    for (QPoint p : d.points) {
        // Two pixels of slack, since dots lie two apart and the exact middle column may hold none.
        if (std::abs(p.x() - middleX) <= 2) {
            EXPECT_LT(p.y(), d.minY + d.height() / 2) << p.x() << "," << p.y();
        }
        if (p.x() == d.minX || p.x() == d.maxX) {
            EXPECT_GT(p.y(), d.minY + d.height() / 2) << p.x() << "," << p.y();
        }
    }
}

TEST_F(ChimeiCtlTest, RightArrowPointsDown)
{
    chimei.SetChimei(QString::fromUtf8("→"));
    const Dots d = dots(OneCell);
    ASSERT_GT(d.height(), d.width());
    // The row with the most dots is where the arrowhead spreads; below the middle, it means the
    // tip points down.
    int widestRow = d.minY;
    for (int y = d.minY; y <= d.maxY; ++y)
        if (d.countInRow(y) > d.countInRow(widestRow))
            widestRow = y;
    EXPECT_GT(widestRow, d.minY + d.height() / 2);
}

TEST_F(ChimeiCtlTest, LongVowelMarkIsAVerticalStrokeAndRenamesThePiece)
{
    chimei.SetChimei(QString::fromUtf8("ー"));
    const Dots d = dots(OneCell);
    ASSERT_FALSE(d.points.empty());
    EXPECT_GE(d.height(), 3 * d.width());
    QString piece = QString::fromUtf8("ー");
    // DrawDot16 takes the piece by reference and leaves in it the character it really drew.
    chimei.DrawDot16(2, 0, piece);
    EXPECT_EQ(piece, QString::fromUtf8("丨"));
}

TEST_F(ChimeiCtlTest, FullStopAndCommaLandTopRight)
{
    for (const char *mark : {"。", "、"}) {
        SCOPED_TRACE(mark);
        chimei.SetChimei(QString::fromUtf8(mark));
        const Dots d = dots(OneCell);
        ASSERT_FALSE(d.points.empty());
        // The cell runs from 0 to 30, so 16 is the first column right of its middle, and rows
        // below 16 make up the upper half.
        EXPECT_GE(d.minX, 16);
        EXPECT_LT(d.maxY, 16);
    }
}

TEST_F(ChimeiCtlTest, FontModeAndBoldReachTheGlyphs)
{
    // A new control for each picture, so no earlier font setting can carry over into the
    // comparison.
    auto drawn = [](const char *name, int16_t fontMode, bool bold) {
        const SystemClock clock;
        ChimeiCtl_B chimei(clock);
        chimei.SetFontMode(fontMode);
        chimei.SetFontBold(bold);
        chimei.SetChimei(QString::fromUtf8(name));
        return chimei.strip();
    };
    struct Case
    {
        const char *name;
        int16_t fontMode;
        bool bold;
        bool sameAsGothic;
    };
    const Case cases[] = {
        {"12", 4, false, false}, // half-width digits are Mincho here
        {"Ａ", 4, false, true}, // full-width letters stay Gothic
        {"駅", 1, false, false}, {"駅", 3, false, false},
        {"駅", 2, false, true},  {"駅", 0, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " font mode " << c.fontMode);
        // The reference is the same name in mode 0 without bold; equal strips mean the setting
        // changed no dot.
        EXPECT_EQ(drawn(c.name, c.fontMode, c.bold) == drawn(c.name, 0, false), c.sameAsGothic);
    }
}

TEST_F(ChimeiCtlTest, TwoCellNameFollowsMode)
{
    struct Case
    {
        int16_t mode;
        int firstTop, secondTop;
    };
    // Two 32-pixel cells leave 128 pixels free. Mode 2 splits them 48, 32, 48 above, between and
    // below; mode 0 splits them 32, 64, 32.
    for (const Case &c : {Case {2, 48, 112}, Case {0, 32, 128}}) {
        SCOPED_TRACE(c.mode);
        chimei.SetMode(c.mode);
        chimei.SetChimei(QString::fromUtf8("駅前"));
        const Dots first = dots(QRect(2, c.firstTop, 31, 31));
        const Dots second = dots(QRect(2, c.secondTop, 31, 31));
        EXPECT_FALSE(first.points.empty());
        EXPECT_FALSE(second.points.empty());
        // Equal sums prove that no dot lies outside the two expected cells.
        EXPECT_EQ(first.points.size() + second.points.size(), all().points.size());
    }
}

TEST_F(ChimeiCtlTest, SixCellsStandStillSevenScroll)
{
    // Six cells of 32 pixels fill the 192-pixel window exactly; a seventh makes the strip 224 high
    // and starts the scroll.
    chimei.SetChimei(QString::fromUtf8("一二三四五六"));
    EXPECT_FALSE(chimei.Scrolling());
    EXPECT_EQ(chimei.StripTop(), 0);
    EXPECT_FALSE(dots(QRect(2, 160, 31, 31)).points.empty());

    chimei.SetChimei(QString::fromUtf8("一二三四五六七"));
    EXPECT_TRUE(chimei.Scrolling());
    EXPECT_EQ(chimei.strip().height(), 224);
    EXPECT_EQ(chimei.StripTop(), 192);
    EXPECT_TRUE(all().points.empty()); // the start pause shows a blank window
    // 1500 ms use up the start pause. The other 1600 ms are 4000 passes at 2500 a second, which
    // lift the strip 100 px, from 192 to 92.
    chimei.AdvanceScroll(1500 + 4000 * 1000 / 2500); // 4000 passes of 0.025 px
    EXPECT_NEAR(chimei.StripTop(), 92, 1e-3);
    const Dots d = all();
    ASSERT_FALSE(d.points.empty());
    EXPECT_GE(d.minY, 92);
}

TEST_F(ChimeiCtlTest, TimerDrivesTheScrollWhileSetChimeiHasReturned)
{
    chimei.SetScrollStartWait(0);
    chimei.SetSpeed(200); // 1 px per pass
    chimei.SetChimei(QString::fromUtf8("一二三四五六七"));
    // The strip has not moved yet: SetChimei only starts the scroll and does not wait for it.
    ASSERT_EQ(chimei.StripTop(), 192);
    // Only the timer can move it now; the time limit only ends a test that fails.
    QElapsedTimer waited;
    waited.start();
    while (chimei.StripTop() == 192 && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_LT(chimei.StripTop(), 192);
}

TEST_F(ChimeiCtlTest, SpeedZeroBecomesOneThroughTheProperty)
{
    chimei.SetSpeed(0);
    chimei.SetChimei(QString::fromUtf8("一二三四五六七"));
    // One millisecond short of the 1500 ms pause. The speed is raised, and written back to the
    // property, only when the pause ends.
    chimei.AdvanceScroll(1499);
    EXPECT_EQ(chimei.Speed(), 0);
    chimei.AdvanceScroll(1);
    EXPECT_EQ(chimei.Speed(), 1);
}

TEST_F(ChimeiCtlTest, NewNameReplacesARunningScrollAtOnce)
{
    chimei.SetChimei(QString::fromUtf8("一二三四五六七八"));
    // 3500 ms remain after the pause: 8750 passes, or 218.75 px, so the strip's top is near -27
    // and the name is in full view.
    chimei.AdvanceScroll(5000);
    ASSERT_LT(chimei.StripTop(), 192);
    chimei.SetChimei(QString::fromUtf8("駅"));
    EXPECT_FALSE(chimei.Scrolling());
    EXPECT_EQ(chimei.StripTop(), 0);
    EXPECT_EQ(dots(OneCell).points.size(), all().points.size());
    // Had the old scroll survived, this would move the strip away from 0.
    chimei.AdvanceScroll(5000);
    EXPECT_EQ(chimei.StripTop(), 0);

    chimei.SetChimei(QString::fromUtf8("一二三四五六七八"));
    chimei.AdvanceScroll(5000);
    chimei.SetChimei(QString::fromUtf8("あいうえおかきくけこ"));
    EXPECT_EQ(chimei.StripTop(), 192);
    // Ten cells of 32 pixels; the new name starts again from below the window.
    EXPECT_EQ(chimei.strip().height(), 320);
}

TEST_F(ChimeiCtlTest, EmptyNameAndBackColorBlankTheWindow)
{
    chimei.SetChimei(QString::fromUtf8("一二三四五六七八"));
    chimei.AdvanceScroll(5000);
    chimei.SetChimei(QString());
    EXPECT_FALSE(chimei.Scrolling());
    EXPECT_EQ(chimei.StripTop(), 0);
    EXPECT_TRUE(all().points.empty());

    chimei.SetChimei(QString::fromUtf8("駅前"));
    ASSERT_FALSE(all().points.empty());
    // A new back colour also wipes the name: no lit dot may be left, though the name was not set
    // again.
    chimei.SetBackColor(0x00400000);
    const QImage shown = picture();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y), rgbOf(0x00400000)) << x << "," << y;
}

TEST_F(ChimeiCtlTest, DefaultsAndAppearanceResizesTheWindow)
{
    // The fixture has already changed the fore colour of its own control.
    ChimeiCtl_B fresh(clock);
    EXPECT_EQ(fresh.BackColor(), Back);
    EXPECT_EQ(fresh.ForeColor(), 48895u);
    EXPECT_EQ(fresh.Speed(), 5);
    EXPECT_EQ(fresh.ScrollStartWait(), 1500);
    EXPECT_EQ(fresh.Mode(), 2);
    EXPECT_EQ(fresh.Appearance(), 1);
    EXPECT_EQ(fresh.FontMode(), 0);
    EXPECT_FALSE(fresh.FontBold());
    EXPECT_EQ(fresh.sizeHint(), QSize(35, 192));
    fresh.SetAppearance(0);
    EXPECT_EQ(fresh.windowSize(), QSize(35, 185));
    // Appearance is 1 from the start at 35 by 192, yet setting it to 1 resizes to 37 by 195, so
    // the setter's sizes differ from the initial one.
    fresh.SetAppearance(1);
    EXPECT_EQ(fresh.windowSize(), QSize(37, 195));
}

} // namespace
} // namespace fb
