#include "board/ScaledBoard.h"
#include "board/BoardImage.h"
#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "support/FixedClock.h"
#include "support/RecordingMsgBox.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace fb {
namespace {

// Two clicks as a screen's pointer sends them to the window, stamped with the times a real
// one gives them, so that the platform finds the double click itself.
void doubleClick(QWindow *window, const QPoint &at)
{
    const QPointF global = window->mapToGlobal(QPointF(at));
    const int start = 5000000;
    const std::pair<QEvent::Type, int> steps[] = {{QEvent::MouseButtonPress, 0},
                                                  {QEvent::MouseButtonRelease, 40},
                                                  {QEvent::MouseButtonPress, 90},
                                                  {QEvent::MouseButtonRelease, 130}};
    for (const auto &[type, ms] : steps) {
        const Qt::MouseButtons held
            = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(window, at, global, held, Qt::LeftButton, type, Qt::NoModifier,
                            start + ms);
    }
    QApplication::processEvents();
}

class ScaledBoardTest : public ::testing::Test
{
protected:
    ScaledBoardTest()
    {
        board.DegitStyleSet();
        board.move(40, 30);
        enlarged = std::make_unique<ScaledBoard>(board, 2);
        enlarged->show();
        board.show(); // as the start-up does: shown, but never on the screen
        QApplication::processEvents();
    }

    // A point of the board where the enlarged window shows it.
    QPoint onView(const QPoint &boardPoint) const
    {
        const int middle = enlarged->Scale() / 2; // of the scaled pixel
        return enlarged->BoardArea().topLeft() + boardPoint * enlarged->Scale()
            + QPoint(middle, middle);
    }
    QImage shown() { return enlarged->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    test::RecordingMsgBox msgBox;
    test::FixedClock clock;
    Form1 board {msgBox, clock};
    std::unique_ptr<ScaledBoard> enlarged;
};

TEST_F(ScaledBoardTest, ShowsTheBoardAtItsScaleAndFollowsItsChanges)
{
    EXPECT_EQ(enlarged->size(), QSize(1380, 496));
    EXPECT_EQ(enlarged->pos(), QPoint(40, 30)) << "where the board stands";
    EXPECT_TRUE(board.testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_EQ(board.size(), QSize(690, 248)) << "the board keeps its own size";
    EXPECT_EQ(shown(), RenderAtScale(board, 2).convertToFormat(QImage::Format_RGB32));

    // A change on the board asks for a repaint, which this window takes up.
    const QImage before = shown();
    board.Degit[15]->SetValue(int16_t {1280});
    QApplication::processEvents();
    const QImage after = shown();
    const QRect digit(board.Degit[15]->geometry().topLeft() * 2, board.Degit[15]->size() * 2);
    EXPECT_NE(after.copy(digit), before.copy(digit));
    EXPECT_EQ(after, RenderAtScale(board, 2).convertToFormat(QImage::Format_RGB32));
}

// Counts the paints of a widget.
struct PaintCounter : QObject
{
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

// The window redraws what the board repainted, not the whole board: a scrolling name costs
// its strip only, and the picture stays the board's, dot for dot.
TEST_F(ScaledBoardTest, AChangeRedrawsOnlyWhatChanged)
{
    (void)shown();
    PaintCounter elsewhere;
    board.Degit[1]->installEventFilter(&elsewhere);
    board.Degit[15]->SetValue(int16_t {1280});
    board.SetChimei("中央総合病院前通り");
    board.ChimeiCtl->AdvanceScroll(2500);
    QApplication::processEvents();
    const QImage after = shown();
    EXPECT_EQ(elsewhere.paints, 0) << "an unchanged digit was drawn again";
    board.Degit[1]->removeEventFilter(&elsewhere);
    EXPECT_EQ(after, RenderAtScale(board, 2).convertToFormat(QImage::Format_RGB32));
}

// Presses and double clicks reach the board's own widget at the board's own coordinates.
TEST_F(ScaledBoardTest, MouseReachesTheBoardWhereItShows)
{
    int moves = 0;
    board.SetMoveStarter([&] { ++moves; });
    int doubleClicks = 0;
    board.Degit[15]->SetUserSet(false); // no settings dialog in a test
    QObject::connect(board.Degit[15], &M_Degit::DblClick, [&] { ++doubleClicks; });

    const QPoint digit = board.Degit[15]->geometry().center();
    doubleClick(enlarged->windowHandle(), onView(digit));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(moves, 0) << "a digit keeps its clicks";
    QTest::mouseClick(enlarged.get(), Qt::LeftButton, {},
                      onView(board.Degit[14]->geometry().center()));
    EXPECT_EQ(doubleClicks, 1) << "the click went to another digit";

    QTest::mousePress(enlarged.get(), Qt::LeftButton, {}, onView(QPoint(5, 240)));
    QTest::mouseRelease(enlarged.get(), Qt::LeftButton, {}, onView(QPoint(5, 240)));
    EXPECT_EQ(moves, 1) << "the face drags the window";
    QTest::mousePress(enlarged.get(), Qt::RightButton, {}, onView(QPoint(5, 240)));
    EXPECT_EQ(moves, 1);

    enlarged->move(200, 150);
    EXPECT_EQ(board.pos(), QPoint(200, 150)) << "the place the settings keep";
}

TEST_F(ScaledBoardTest, FullScreenCentresTheBoardOnBlackAndF11OrEscReturns)
{
    const QSize screen = enlarged->screen()->geometry().size();
    QTest::keyClick(enlarged.get(), Qt::Key_F11);
    ASSERT_TRUE(enlarged->FullScreen());
    QApplication::processEvents();
    EXPECT_EQ(enlarged->size(), screen);
    EXPECT_EQ(enlarged->Scale(), ScaledBoard::FullScreenScale(board.size(), screen));
    const QRect area = enlarged->BoardArea();
    EXPECT_EQ(area.center(), enlarged->rect().center());
    const QImage picture = shown();
    EXPECT_EQ(picture.pixelColor(area.left() - 1, area.top()), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(area.topLeft()),
              RenderAtScale(board, enlarged->Scale()).pixelColor(0, 0));
    EXPECT_EQ(enlarged->ToBoard(onView(QPoint(100, 50))), QPoint(100, 50));

    QTest::keyClick(enlarged.get(), Qt::Key_Escape);
    EXPECT_FALSE(enlarged->FullScreen());
    EXPECT_EQ(enlarged->Scale(), 2);
    EXPECT_EQ(enlarged->size(), QSize(1380, 496));
    QTest::keyClick(enlarged.get(), Qt::Key_F11);
    QTest::keyClick(enlarged.get(), Qt::Key_F11);
    EXPECT_FALSE(enlarged->FullScreen()) << "F11 goes both ways";
}

TEST(ScaledBoard, FullScreenTakesTheLargestWholeScaleThatFits)
{
    const QSize board(690, 248);
    const std::pair<QSize, int> cases[] = {
        {{1024, 768}, 1}, {{1920, 1080}, 2}, {{2560, 1440}, 3}, {{3840, 2160}, 5}, {{640, 480}, 1}};
    for (const auto &[screen, scale] : cases)
        EXPECT_EQ(ScaledBoard::FullScreenScale(board, screen), scale) << screen.width();
}

} // namespace
} // namespace fb
