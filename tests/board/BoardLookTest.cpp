#include "board/BoardImage.h"
#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "support/FixedClock.h"
#include "support/RecordingMsgBox.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace fb {
namespace {

// The light-emitting look: the built-in face nearly black and its windows black, every display
// in that look, and the windows in their places with their captions.
TEST(BoardLook, TheLedLookDarkensTheFaceAndKeepsTheLayout)
{
    test::RecordingMsgBox msgBox;
    test::FixedClock clock;
    Form1 board(msgBox, clock);
    board.SetPicture(board.imgRes[0]);
    board.Degit[3]->SetValue(int16_t(230));
    const QPoint panel(300, 235); // the face below the grid
    const QPoint strip(27, 100); // the stop-name strip's edge, beside the display
    const QImage lcd = RenderAtScale(board, 1);
    const QRect label = board.lblSeiriNum[11]->geometry();

    board.SetLook(BoardLook::Led);
    for (M_Degit *degit : board.Degit)
        EXPECT_EQ(degit->Look(), BoardLook::Led);
    EXPECT_EQ(board.ChimeiCtl->Look(), BoardLook::Led);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QImage led = RenderAtScale(board, scale);
        EXPECT_LT(led.pixelColor(panel * scale).lightness(), 30);
        EXPECT_GT(lcd.pixelColor(panel).lightness(), 45);
        EXPECT_LT(led.pixelColor(strip * scale).lightness(), 20) << "a black strip";
    }
    EXPECT_EQ(board.lblSeiriNum[11]->geometry(), label);
    EXPECT_EQ(board.lblSeiriNum[11]->text(), QStringLiteral("１１"));

    // A picture of the user's own stays as it is.
    QImage user(board.size(), QImage::Format_RGB32);
    user.fill(QColor(200, 0, 0));
    board.SetPicture(user);
    EXPECT_EQ(RenderAtScale(board, 1).pixelColor(panel), QColor(200, 0, 0));

    board.SetLook(BoardLook::Lcd);
    board.SetPicture(board.imgRes[0]);
    EXPECT_EQ(RenderAtScale(board, 1), lcd);
}

} // namespace
} // namespace fb
