/*
 * Draws the digit display and the stop name display in the Lcd and Led looks and compares the two
 * by their pixels. A widget is grabbed at its own size or rendered enlarged, and census then sorts
 * the pixels into black, lit and faint, so that the tests can work with counts. The Lcd picture of
 * the same widget serves as the reference for where lit pixels belong.
 */
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "platform/Clock.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace fb {
namespace {

constexpr ColorRef Amber = 0x0000A0FF; // red 255, green 160
constexpr ColorRef Grey = 0x00808080;

QImage grabbed(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Has the widget paint itself at scale times its size, which shows detail that enlarging a grab
// would not. The device pixel ratio maps one widget unit to scale image pixels while it paints; it
// goes back to 1 afterwards so that the image is plain pixels to the caller.
QImage rendered(QWidget &w, int scale)
{
    QImage image(w.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    w.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

struct Census
{
    int black = 0; // the ground
    int lit = 0; // the lit colour, or nearly
    int faint = 0; // a trace of it: an unlit segment or the glow
};

// A pixel that fits none of the three is left out: Grey has red 128, neither above 200 nor below
// 120, so the Lcd ground adds to no count.
Census census(const QImage &image)
{
    Census c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The mask drops the alpha byte, which is 0xFF in an RGB32 image; without it black
            // would never equal 0.
            if ((p & 0xFFFFFF) == 0)
                ++c.black;
            else if (qRed(p) > 200)
                ++c.lit;
            else if (qRed(p) < 120 && qBlue(p) < 40)
                ++c.faint;
        }
    }
    return c;
}

TEST(LedLook, SegmentsGlowOnBlackWithTheUnlitOnesFaint)
{
    M_Degit degit;
    degit.SetColors(Grey, 0x00606060, Amber);
    degit.SetValue(int16_t(170));
    const Census lcd = census(grabbed(degit));
    EXPECT_EQ(lcd.black, 0) << "the design's grey ground";

    degit.SetLook(BoardLook::Led);
    const QImage led = grabbed(degit);
    const Census c = census(led);
    EXPECT_GT(c.black, led.width() * led.height() / 10) << "a black window";
    EXPECT_GT(c.lit, 40);
    EXPECT_NEAR(c.lit, lcd.lit, lcd.lit / 3) << "the same segments lit";
    EXPECT_GT(c.faint, 60) << "unlit segments and the glow";
    // The unlit 8 of the first position: nothing in it brighter than a few percent.
    int brightest = 0;
    for (int y = 0; y < led.height(); ++y)
        for (int x = 0; x < 8; ++x)
            brightest = std::max(brightest, qRed(led.pixel(x, y)));
    EXPECT_GT(brightest, 0);
    EXPECT_LT(brightest, 40);
    // Back to the design's look, pixel for pixel.
    degit.SetLook(BoardLook::Lcd);
    EXPECT_EQ(census(grabbed(degit)).black, 0);
}

TEST(LedLook, StopNameDotsAreRoundOnBlack)
{
    SystemClock clock;
    ChimeiCtl_B chimei(clock);
    chimei.SetForeColor(Amber);
    chimei.SetBackColor(Grey);
    chimei.SetChimei(QString::fromUtf8("駅"));
    const Census lcd = census(grabbed(chimei));
    chimei.SetLook(BoardLook::Led);

    const QImage one = grabbed(chimei);
    EXPECT_GT(census(one).black, one.width() * one.height() / 2) << "on black, not grey";
    EXPECT_EQ(census(one).lit, lcd.lit) << "each dot lit where it was";

    // Enlarged, a dot is a disc: its block's middle lit, its corners dark.
    const int scale = 4;
    const QImage big = rendered(chimei, scale);
    // Switches to Lcd and back, so that both enlarged pictures show the same name and the widget
    // ends in the Led look again.
    const QImage lcdBig = [&] {
        chimei.SetLook(BoardLook::Lcd);
        QImage image = rendered(chimei, scale);
        chimei.SetLook(BoardLook::Led);
        return image;
    }();
    int dots = 0, round = 0;
    // One step is one widget pixel, a block of 4 by 4 image pixels.
    for (int y = 0; y + scale <= lcdBig.height(); y += scale) {
        for (int x = 0; x + scale <= lcdBig.width(); x += scale) {
            if (lcdBig.pixel(x, y) != QColor(255, 160, 0).rgb())
                continue;
            ++dots;
            const int middle = qRed(big.pixel(x + scale / 2, y + scale / 2));
            const int corner = qRed(big.pixel(x, y));
            // With scale 4 the middle is the pixel 2 right and 2 down of the corner; a middle of
            // 255 needs a corner below 195.
            round += middle > 200 && corner < middle - 60;
        }
    }
    ASSERT_GT(dots, 20);
    EXPECT_GT(round, dots * 9 / 10);
}

} // namespace
} // namespace fb
