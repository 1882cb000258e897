/*
 * Draws the board at scales 1 and 2 and measures where the light pixels of some number captions
 * fall. inkColumns reduces a caption's box to the columns that hold ink, and widestGap and the
 * middle of those columns then show whether the digits stand together and centred.
 */
#include "board/BoardImage.h"
#include "board/Form1.h"
#include "support/FixedClock.h"
#include "support/RecordingMsgBox.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace fb {
namespace {

// The columns of box in which the caption's white text leaves a mark.
std::vector<int> inkColumns(const QImage &image, const QRect &box)
{
    // Counted from the box's left edge and in rising order, which widestGap and the middle below
    // rely on.
    std::vector<int> columns;
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) > 200) {
                columns.push_back(x - box.left());
                break;
            }
        }
    }
    return columns;
}

// Blank columns between neighbours: 2, 3, 7 give 3.
int widestGap(const std::vector<int> &columns)
{
    int gap = 0;
    for (size_t i = 1; i < columns.size(); ++i)
        gap = std::max(gap, columns[i] - columns[i - 1] - 1);
    return gap;
}

TEST(SeirikenLabel, TwoDigitNumbersAreDrawnAsOneNumberInTheCaptionsPlace)
{
    test::RecordingMsgBox msgBox;
    test::FixedClock clock;
    Form1 board(msgBox, clock);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QImage image = RenderAtScale(board, scale);
        for (int n : {1, 11, 27, 40}) {
            SCOPED_TRACE(n);
            const QRect label = board.lblSeiriNum[size_t(n)]->geometry();
            const QRect box(label.topLeft() * scale, label.size() * scale);
            const std::vector<int> ink = inkColumns(image, box);
            // Guards front and back below against an empty list.
            ASSERT_GE(ink.size(), 2u);
            // Two digits a full width apart left a gap of about a digit's width between them.
            EXPECT_LE(widestGap(ink), 4 * scale);
            const double middle = (ink.front() + ink.back()) / 2.0;
            EXPECT_NEAR(middle, box.width() / 2.0, 1.5 * scale);
        }
    }
    EXPECT_EQ(board.lblSeiriNum[11]->text(), QStringLiteral("１１"));
}

} // namespace
} // namespace fb
