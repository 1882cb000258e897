#include "board/BoardImage.h"
#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "support/FixedClock.h"
#include "support/RecordingMsgBox.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <set>

namespace fb {
namespace {

QColor rgb(ColorRef c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int countColour(const QImage &image, const QRect &box, const QColor &colour)
{
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

QRect scaled(const QRect &r, int scale)
{
    return QRect(r.topLeft() * scale, r.size() * scale);
}

TEST(BoardScale, DotsAndSegmentsAreDrawnAtDoubleSizeWithoutBlur)
{
    test::RecordingMsgBox msgBox;
    test::FixedClock clock;
    Form1 board(msgBox, clock);
    board.DegitStyleSet();
    board.Degit[5]->SetValue(int16_t(1280));
    board.SetChimei("柳町");
    const QImage one = RenderAtScale(board, 1);
    const QImage two = RenderAtScale(board, 2);
    ASSERT_EQ(two.size(), QSize(1380, 496));

    // The stop name: only its two colours, a dot 2 x 2 device pixels wherever one dot was.
    const QRect name = board.ChimeiCtl->geometry();
    std::set<QRgb> colours;
    const QRect name2 = scaled(name, 2);
    for (int y = name2.top(); y <= name2.bottom(); ++y)
        for (int x = name2.left(); x <= name2.right(); ++x)
            colours.insert(two.pixel(x, y));
    EXPECT_LE(colours.size(), 3u) << "background, dots and the display's edge";
    const QColor dot = rgb(board.ChimeiCtl->ForeColor());
    const int dots1 = countColour(one, name, dot);
    ASSERT_GT(dots1, 20);
    EXPECT_EQ(countColour(two, name2, dot), 4 * dots1);

    // The segments: about four times the lit pixels, drawn at the device's resolution rather
    // than doubled, so some 2 x 2 block of the lit picture is not one colour.
    const QRect digit = board.Degit[5]->geometry();
    const QRect digit2 = scaled(digit, 2);
    const QColor lit = rgb(board.Degit[5]->DegitForeColor());
    const int lit1 = countColour(one, digit, lit);
    ASSERT_GT(lit1, 20);
    EXPECT_GT(countColour(two, digit2, lit), 3 * lit1);
    bool finer = false;
    for (int y = digit2.top(); y < digit2.bottom() && !finer; y += 2)
        for (int x = digit2.left(); x < digit2.right() && !finer; x += 2)
            finer
                = two.pixel(x, y) != two.pixel(x + 1, y) || two.pixel(x, y) != two.pixel(x, y + 1);
    EXPECT_TRUE(finer);
}

// Whether every scale x scale block of box in image is of one colour, as an enlarged picture's.
bool blocky(const QImage &image, const QRect &box, int scale)
{
    for (int y = box.top(); y + scale - 1 <= box.bottom(); y += scale)
        for (int x = box.left(); x + scale - 1 <= box.right(); x += scale)
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    if (image.pixel(x + dx, y + dy) != image.pixel(x, y))
                        return false;
    return true;
}

// The bounds of the light pixels of box.
QRect inkBox(const QImage &image, const QRect &box)
{
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(image.pixel(x, y)) > 150)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(BoardScale, TheBuiltInFaceIsDrawnAtTheScaleAndAUsersPictureEnlarged)
{
    test::RecordingMsgBox msgBox;
    test::FixedClock clock;
    Form1 board(msgBox, clock);
    board.imgRes[1] = board.imgRes[0];
    board.SetPicture(board.imgRes[1]);
    // The heading 整理券, the children's-fare note and a printed figure of the face.
    const QRect heading(75, 30, 17, 54);
    const QRect note(300, 185, 380, 15);
    for (int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        const QImage image = RenderAtScale(board, scale);
        EXPECT_FALSE(blocky(image, scaled(heading, scale), scale));
        EXPECT_FALSE(blocky(image, scaled(note, scale), scale));
        // In the place the picture has it at scale 1.
        const QRect ink = inkBox(image, scaled(heading, scale));
        const QRect ink1 = inkBox(RenderAtScale(board, 1), heading);
        EXPECT_NEAR(ink.left() / double(scale), ink1.left(), 1);
        EXPECT_NEAR(ink.top() / double(scale), ink1.top(), 1);
        EXPECT_NEAR(ink.right() / double(scale), ink1.right(), 1);
        EXPECT_NEAR(ink.bottom() / double(scale), ink1.bottom(), 1);
    }

    QImage user = board.imgRes[0].copy();
    user.setPixelColor(0, 0, Qt::red);
    board.SetPicture(user);
    const QImage image = RenderAtScale(board, 2);
    EXPECT_TRUE(blocky(image, scaled(heading, 2), 2));
    EXPECT_TRUE(blocky(image, scaled(note, 2), 2));
}

} // namespace
} // namespace fb
