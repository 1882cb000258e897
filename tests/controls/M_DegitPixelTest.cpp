#include "controls/M_Degit.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace fb {
namespace {

// Pure colours so that every pixel says which layer it comes from (ColorRef is 0x00BBGGRR).
constexpr ColorRef unlitBlue = 0x00FF0000;
constexpr ColorRef litRed = 0x000000FF;
constexpr ColorRef black = 0x00000000;

bool isLit(QRgb p)
{
    return qRed(p) > 200 && qBlue(p) < 60;
}

bool isBareUnlit(QRgb p)
{
    return qBlue(p) > 200 && qRed(p) < 60;
}

struct Cell
{
    int lit = 0; // pixels in the lit colour
    int bareUnlit = 0; // unlit segment pixels no lit glyph covers
    int anyRed = 0; // pixels with any trace of the lit colour
};

Cell inspect(const QImage &image, int position, int cellWidth)
{
    Cell cell;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = position * cellWidth; x < (position + 1) * cellWidth; ++x) {
            const QRgb p = image.pixel(x, y);
            cell.lit += isLit(p);
            cell.bareUnlit += isBareUnlit(p);
            cell.anyRed += qRed(p) > 0;
        }
    }
    return cell;
}

void paintColours(M_Degit &degit)
{
    degit.SetBackColor(black);
    degit.SetBaseForeColor(unlitBlue);
    degit.SetDegitForeColor(litRed);
}

QImage grabbed(M_Degit &degit)
{
    return degit.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(M_DegitPixels, LitPositionsFollowTheShownText)
{
    struct Case
    {
        DegitValue value;
        int16_t shift;
        const char *lit; // per position: L lit, u unlit only
    };
    const Case cases[] = {
        {std::string(""), 0, "uuuu"},
        {std::string(" "), 0, "uuuu"},
        {int16_t(0), 0, "uuuu"},
        {int16_t(-1), 0, "uuLL"},
        {int16_t(230), 0, "uLLL"},
        {int16_t(12345), 0, "LLLL"},
        {int16_t(120), 1, "LLLu"},
        {std::string("7 "), 0, "uuLu"},
        // Letters take the text path rather than the cached digits.
        {std::string("A1"), 0, "uuLL"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        M_Degit degit;
        paintColours(degit);
        degit.SetShift(c.shift);
        degit.SetValue(c.value);
        const QImage image = grabbed(degit);
        ASSERT_EQ(image.size(), QSize(52, 20));
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "position " << i);
            const Cell cell = inspect(image, i, 13);
            if (c.lit[i] == 'L') {
                EXPECT_GT(cell.lit, 8);
            } else {
                EXPECT_EQ(cell.anyRed, 0);
                EXPECT_GT(cell.bareUnlit, 20);
            }
        }
    }
}

// A lit "8" covers every unlit segment only when the lit text lands exactly on the unlit
// digits; one pixel off leaves a bare edge of unlit colour beside each segment.
TEST(M_DegitPixels, LitEightsCoverTheUnlitOnesInEveryFaceAndSize)
{
    const int cellWidths[] = {13, 17, 19, 11};
    for (int16_t style = 0; style < 3; ++style) {
        for (int16_t size = 0; size < 4; ++size) {
            SCOPED_TRACE(testing::Message() << "style " << style << " size " << size);
            M_Degit degit;
            paintColours(degit);
            degit.SetDegitStyle(style);
            degit.SetDegitSize(size);
            degit.SetKeta(6);
            degit.SetValue(std::string("888"));
            const QImage image = grabbed(degit);
            for (int i = 0; i < 6; ++i) {
                SCOPED_TRACE(testing::Message() << "position " << i);
                const Cell cell = inspect(image, i, cellWidths[size]);
                if (i < 3) {
                    EXPECT_EQ(cell.lit, 0);
                    EXPECT_GT(cell.bareUnlit, 10);
                } else {
                    EXPECT_GT(cell.lit, 10);
                    EXPECT_EQ(cell.bareUnlit, 0);
                }
            }
        }
    }
}

TEST(M_DegitPixels, FacesDiffer)
{
    QImage faces[3];
    for (int16_t style = 0; style < 3; ++style) {
        M_Degit degit;
        paintColours(degit);
        degit.SetDegitStyle(style);
        degit.SetValue(int16_t(2345));
        faces[style] = grabbed(degit);
    }
    EXPECT_NE(faces[0], faces[1]);
    EXPECT_NE(faces[0], faces[2]);
    EXPECT_NE(faces[1], faces[2]);
}

TEST(M_DegitPixels, BackgroundOnlyUntilTheFirstDrawing)
{
    M_Degit degit;
    const QImage image = grabbed(degit);
    EXPECT_EQ(image.pixel(6, 10), QColor(0x80, 0x80, 0x80).rgb());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), image.pixel(0, 0));
}

TEST(M_DegitPixels, ColourChangesRepaint)
{
    M_Degit degit;
    paintColours(degit);
    degit.SetValue(int16_t(8888));
    EXPECT_GT(inspect(grabbed(degit), 0, 13).lit, 8);
    degit.SetDegitForeColor(0x0000FF00);
    const Cell green = inspect(grabbed(degit), 0, 13);
    EXPECT_EQ(green.lit, 0);
    degit.SetBackColor(0x00FFFFFF);
    EXPECT_EQ(grabbed(degit).pixel(0, 0), qRgb(255, 255, 255));
}

// Drawn at the device scale: a picture at twice the pixels is not an enlarged small one,
// and the lit text still lands on the unlit digits.
TEST(M_DegitPixels, DoubleScaleDrawsAtDevicePixels)
{
    M_Degit degit;
    paintColours(degit);
    degit.SetValue(std::string("88"));
    const QImage small = grabbed(degit);
    QImage large(104, 40, QImage::Format_RGB32);
    large.setDevicePixelRatio(2);
    large.fill(Qt::white);
    degit.render(&large);
    large.setDevicePixelRatio(1);
    const QImage enlarged = small.scaled(104, 40, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_NE(large, enlarged);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "position " << i);
        const Cell cell = inspect(large, i, 26);
        if (i < 2) {
            EXPECT_EQ(cell.anyRed, 0);
            EXPECT_GT(cell.bareUnlit, 40);
        } else {
            EXPECT_GT(cell.lit, 40);
            EXPECT_EQ(cell.bareUnlit, 0);
        }
    }
}

} // namespace
} // namespace fb
