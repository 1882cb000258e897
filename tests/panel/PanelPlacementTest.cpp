#include "panel/PanelPlacement.h"

#include <QMargins>

#include <gtest/gtest.h>

namespace fb {
namespace {

// Where the panel's frame lands for a board at the top left of a 1024 x 768 screen (wider
// where said), with a window manager's frame of a 20-pixel title bar and 1-pixel borders.
TEST(PanelPlacement, FrameOnTheScreenAndClearOfTheBoard)
{
    const QRect board(0, 0, 690, 248);
    const QMargins margins(1, 20, 1, 1);
    struct Case
    {
        const char *what;
        QPoint client; // the inside's top left, as restored
        bool atCorner;
        QPoint frame; // where the frame's top left goes
        int screenWidth = 1024;
    };
    const Case cases[] = {
        {"first start: the corner by the frame", {0, 0}, true, {1024 - 355, 768 - 194}},
        {"the sample: title bar under the board", {0, 262}, false, {0, 248}},
        {"under the board with room", {100, 300}, false, {99, 280}},
        {"beside the board, its border under it", {690, 40}, false, {690, 20}, 1280},
        {"the inside over the board: the operator's place", {200, 100}, false, {199, 80}},
        {"pushed down and kept on the screen", {0, 252}, false, {0, 248}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect client(c.client, QSize(353, 173));
        const QRect screen(0, 0, c.screenWidth, 768);
        EXPECT_EQ(PanelPlacement::FramePlace(client.marginsAdded(margins), client, board, screen,
                                             c.atCorner),
                  c.frame);
    }
    // A short screen: the pushed frame keeps its bottom on it.
    const QRect client(0, 262, 353, 173);
    EXPECT_EQ(PanelPlacement::FramePlace(client.marginsAdded(margins), client, board,
                                         QRect(0, 0, 800, 400), false),
              QPoint(0, 400 - 194));
}

// Where the panel's frame (355 x 194) goes beside a board enlarged on a 1600 x 1000 screen.
TEST(PanelPlacement, ClearOfAnEnlargedBoardWhereTheScreenHasRoom)
{
    const QRect screen(0, 0, 1600, 1000);
    const QRect frame(0, 262, 355, 194);
    struct Case
    {
        const char *what;
        QRect board;
        std::optional<QPoint> place;
    };
    const Case cases[] = {
        {"below", {0, 0, 1380, 496}, QPoint(0, 496)},
        {"below, kept on the screen", {1400, 0, 1380, 496}, QPoint(1600 - 355, 496)},
        {"to the right", {0, 0, 1200, 900}, QPoint(1200, 0)},
        {"to the left", {400, 100, 1200, 900}, QPoint(45, 100)},
        {"above", {0, 300, 1600, 700}, QPoint(0, 106)},
        {"no room: none", {0, 0, 1500, 900}, std::nullopt},
        {"the whole screen: none", screen, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PanelPlacement::ClearPlace(frame, c.board, screen), c.place);
    }
}

} // namespace
} // namespace fb
