/*
 * Checks which mouse presses start a move of the board. press() finds the widget under a point and
 * sends it a press event directly, without a real pointer. The first test replaces the move by a
 * counter through SetMoveStarter, the second leaves the board's own way of moving in place.
 */
#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "support/FixedClock.h"
#include "support/RecordingMsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace fb {
namespace {

// Presses a button at a point of the board, delivered to whatever widget lies there.
void press(Form1 &board, QPoint at, Qt::MouseButton button)
{
    // childAt passes over hidden widgets and gives null where only the board lies, which then
    // takes the press itself.
    QWidget *target = board.childAt(at);
    if (!target)
        target = &board;
    const QPointF local = target->mapFrom(&board, at);
    QMouseEvent event(QEvent::MouseButtonPress, local, target->mapToGlobal(local), button, button,
                      Qt::NoModifier);
    // The event is handled before sendEvent returns, so the effect can be checked at once. Qt
    // offers an ignored press to the parent widget too.
    QApplication::sendEvent(target, &event);
}

TEST(BoardMouse, OnlyTheLeftButtonOnTheFaceMovesTheBoard)
{
    test::RecordingMsgBox msgBox;
    test::FixedClock clock;
    Form1 board(msgBox, clock);
    int moves = 0;
    board.SetMoveStarter([&] { ++moves; });
    board.show();

    struct Case
    {
        const char *where;
        QPoint at;
        Qt::MouseButton button;
        int moves;
    };
    // Left of the stop name and below the last row of digits, but still inside the 248 pixel high
    // board.
    const QPoint face(5, 240);
    const Case cases[] = {
        {"face, left", face, Qt::LeftButton, 1},
        {"face, right", face, Qt::RightButton, 0},
        {"face, middle", face, Qt::MiddleButton, 0},
        {"fare digit 1", board.Degit[1]->geometry().center(), Qt::LeftButton, 0},
        {"label 40", board.lblSeiriNum[40]->geometry().center(), Qt::LeftButton, 0},
        {"stop name", board.ChimeiCtl->geometry().center(), Qt::LeftButton, 0},
        // Where the hidden clock sits the face shows.
        {"hidden clock", board.TimeDegit[0]->geometry().center(), Qt::LeftButton, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        // Starts again at zero, so that each case counts its own press only.
        moves = 0;
        press(board, c.at, c.button);
        EXPECT_EQ(moves, c.moves);
    }
}

TEST(BoardMouse, RealMoveIsHarmlessWhereTheSystemRefuses)
{
    test::RecordingMsgBox msgBox;
    test::FixedClock clock;
    Form1 board(msgBox, clock);
    board.show();
    const QPoint before = board.pos();
    press(board, {5, 240}, Qt::RightButton);
    press(board, {5, 240}, Qt::LeftButton);
    EXPECT_EQ(board.pos(), before);
}

} // namespace
} // namespace fb
