/*
 * Checks the board's geometry, its saved position and its clock display on a Form1 built with a
 * fixed clock and a recording message box. The expected places are written out in pixels and
 * compared with the widgets' geometry as text. The board is not shown in these tests, so its state
 * is read from the widgets directly.
 */
#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "support/FixedClock.h"
#include "support/RecordingMsgBox.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace fb {
namespace {

// Gives a rectangle as "x,y WxH", so that a failed comparison prints readable numbers.
std::string rectText(const QRect &r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width())
        + "x" + std::to_string(r.height());
}

TEST(BoardLayout, FortyDigitsAndLabelsInFourRowsOfTen)
{
    test::RecordingMsgBox msgBox;
    test::FixedClock clock;
    Form1 board(msgBox, clock);
    // Pixels of the designed places: twips / 15.
    const int degitLefts[10] = {102, 160, 217, 275, 333, 390, 448, 506, 563, 621};
    // Labels have their own table because some columns lie one pixel left of their digits, such as
    // 332 against 333 in the fifth.
    const int labelLefts[10] = {102, 160, 217, 275, 332, 390, 447, 505, 562, 621};
    const int degitTops[4] = {44, 82, 120, 156};
    const int labelTops[4] = {30, 68, 105, 142};
    // Tickets count from 1; element 0 of both arrays lies outside the grid and is checked in the
    // next test.
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE("ticket " + std::to_string(n));
        // Ticket 23 gives row 2 and column 2, so its digit is expected at 217,120 and its label at
        // 217,105.
        const int row = (n - 1) / 10, column = (n - 1) % 10;
        EXPECT_EQ(rectText(board.Degit[size_t(n)]->geometry()),
                  rectText(QRect(degitLefts[column], degitTops[row], 52, 20)));
        EXPECT_EQ(rectText(board.lblSeiriNum[size_t(n)]->geometry()),
                  rectText(QRect(labelLefts[column], labelTops[row], 52, 16)));
    }
}

TEST(BoardLayout, WindowAndFurtherElements)
{
    test::RecordingMsgBox msgBox;
    test::FixedClock clock;
    Form1 board(msgBox, clock);
    EXPECT_EQ(board.size(), QSize(690, 248));
    EXPECT_TRUE(board.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(board.isWindow());

    struct Element
    {
        const char *name;
        QWidget *widget;
        QRect place;
        bool shown;
    };
    const Element elements[] = {
        {"ChimeiCtl", board.ChimeiCtl, {29, 28, 35, 192}, true},
        {"Degit(0)", board.Degit[0], {140, 2, 52, 20}, false},
        {"lblSeiriNum(0)", board.lblSeiriNum[0], {79, 3, 52, 16}, false},
        {"TimeDegit(0)", board.TimeDegit[0], {363, 2, 26, 20}, false},
        {"TimeDegit(1)", board.TimeDegit[1], {390, 2, 26, 20}, false},
    };
    for (const Element &e : elements) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(rectText(e.widget->geometry()), rectText(e.place));
        // isVisibleTo asks whether the element would show if the board did; plain isVisible would
        // be false for all of them while the board is hidden.
        EXPECT_EQ(e.widget->isVisibleTo(&board), e.shown);
    }
    EXPECT_EQ(board.TimeDegit[0]->Keta(), 2);
    EXPECT_TRUE(board.lblSeiriNum[0]->font().bold());
    EXPECT_DOUBLE_EQ(board.lblSeiriNum[0]->font().pointSizeF(), 11.25);
    EXPECT_EQ(board.Timer1.interval(), 1000);
    // Building the board sets the one-second interval but does not start the timer.
    EXPECT_FALSE(board.Timer1.isActive());
}

TEST(BoardLayout, PositionInTwipsBothWays)
{
    test::RecordingMsgBox msgBox;
    test::FixedClock clock;
    Form1 board(msgBox, clock);
    struct Case
    {
        int32_t left, top;
        QPoint place;
        int32_t savedLeft, savedTop;
    };
    // A pixel is 15 twips and the rest is dropped: 1507 / 15 gives 100, which is read back as
    // 1500. The last case lies 600000 pixels out.
    const Case cases[] = {
        {1500, 3000, {100, 200}, 1500, 3000},
        {1507, 14, {100, 0}, 1500, 0}, // within a pixel: the pixel's twips
        {-1500, 150, {-100, 10}, -1500, 150}, // partly off the left edge, still reachable
        {9000000, 9000000, {0, 0}, 0, 0}, // off every screen: back to the corner
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + ", " + std::to_string(c.top));
        board.SetFormInfo(c.left, c.top);
        EXPECT_EQ(board.pos(), c.place);
        // No case expects -1, so a value that GetFormInfo left unset would be noticed.
        int32_t left = -1, top = -1;
        board.GetFormInfo(left, top);
        EXPECT_EQ(left, c.savedLeft);
        EXPECT_EQ(top, c.savedTop);
    }
}

TEST(BoardLayout, ClockTickShowsHourAndMinute)
{
    test::RecordingMsgBox msgBox;
    test::FixedClock clock;
    Form1 board(msgBox, clock);
    struct Case
    {
        const char *time;
        const char *hour;
        const char *minute;
    };
    // Zero rule 0: a zero is blank. The displays light their text from the right.
    const Case cases[] = {
        {"12:05:00", "12", "5"},
        {"12:00:59", "12", ""},
        {"00:30:00", "", "30"},
        {"23:59:59", "23", "59"},
    };
    // One board takes the times in turn, so a digit left over from the time before would show: the
    // "5" of 12:05 must be gone at 12:00.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.time);
        board.ShowTimeOfDay(c.time);
        EXPECT_EQ(board.TimeDegit[0]->shownText(), c.hour);
        EXPECT_EQ(board.TimeDegit[1]->shownText(), c.minute);
    }
    // The fare digits are not the clock's.
    EXPECT_NE(board.Degit[1]->shownText(), "12");
}

} // namespace
} // namespace fb
