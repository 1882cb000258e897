/*
 * Checks what one PreviewStep sends to the preview pane: a clear in every case, then a ticket if
 * the preview is switched on. The ticket is put together from the stop's table row, the route
 * number, the clock and the settings, and the fake pane records it for comparison. The tests
 * change settings or clock between steps, so these must be read afresh at each step.
 * RouteNumberValue, which turns the route text into a number, is tested on its own at the end.
 */
#include "preview/SeirikenPreview.h"

#include "route/DataIo.h"
#include "route/RouteState.h"
#include "settings/Settings.h"
#include "support/FakePreviewPane.h"
#include "support/FixedClock.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

class SeirikenPreviewTest : public ::testing::Test
{
protected:
    SeirikenPreviewTest()
    {
        // Column 1 of a table row is the stop's name and column 2 its ticket number.
        data.SetFareCell(5, 1, std::string("市民病院前"));
        data.SetFareCell(5, 2, int16_t(5));
        route.RouteNo = "00012";
        settings.UseTicketPreview = 1;
        settings.TicketPluginFile = "/p/t.4SP";
        settings.TicketFixedDate = "2024/06/30";
    }

    Settings settings;
    DataIo data;
    RouteState route;
    test::FixedClock clock {{2024, 5, 1, 23, 59, 59}};
    std::string routeSetDate = "04-30-2024";
    test::FakePreviewPane pane;
    // Declared last, so that the members it works with are built before it and destroyed after it.
    // The lambda reads routeSetDate at the time of the call.
    SeirikenPreview preview {settings, data, route, clock, [this] { return routeSetDate; }, pane};
};

TEST_F(SeirikenPreviewTest, DrawsTheStopsTicketAfterClearing)
{
    pane.company = 1;
    preview.PreviewStep(5);
    ASSERT_EQ(pane.events, (std::vector<std::string> {"clear", "draw"}));
    const auto &t = pane.tickets.at(0);
    EXPECT_EQ(t.path, "/p/t.4SP");
    EXPECT_EQ(t.stopName, "市民病院前");
    EXPECT_EQ(t.date, "05-01-2024");
    EXPECT_EQ(t.time, "23:59:59");
    EXPECT_EQ(t.routeNo, 12);
    EXPECT_EQ(t.ticketNo, 5);
    EXPECT_EQ(t.stop, 5);
    EXPECT_EQ(t.company, 1);
}

TEST_F(SeirikenPreviewTest, ThePaneIsClearedEvenWithThePreviewOff)
{
    // Only 1 was shown to draw; 2 is tried as well because a test for non-zero would wrongly take
    // it as on.
    for (int16_t off : {0, 2}) {
        SCOPED_TRACE(off);
        pane.events.clear();
        settings.UseTicketPreview = off;
        preview.PreviewStep(5);
        EXPECT_EQ(pane.events, std::vector<std::string> {"clear"});
    }
}

TEST_F(SeirikenPreviewTest, DateTextByMode)
{
    struct Case
    {
        int16_t mode;
        const char *date;
    };
    // Mode 0 formats the clock's date, mode 1 takes the route's set date, and mode 2 passes the
    // fixed text on without reformatting it.
    const Case cases[] = {{0, "05-01-2024"}, {1, "04-30-2024"}, {2, "2024/06/30"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        settings.TicketDateMode = c.mode;
        preview.PreviewStep(5);
        EXPECT_EQ(pane.tickets.back().date, c.date);
    }
}

TEST_F(SeirikenPreviewTest, SystemDateFollowsMidnightRouteDateDoesNot)
{
    preview.PreviewStep(5);
    // Two seconds after the first step, across midnight.
    clock.now = {2024, 5, 2, 0, 0, 1};
    preview.PreviewStep(5);
    EXPECT_EQ(pane.tickets.at(0).date, "05-01-2024");
    EXPECT_EQ(pane.tickets.at(1).date, "05-02-2024");
    EXPECT_EQ(pane.tickets.at(1).time, "00:00:01");

    settings.TicketDateMode = 1;
    preview.PreviewStep(5);
    EXPECT_EQ(pane.tickets.at(2).date, "04-30-2024");
}

TEST_F(SeirikenPreviewTest, AnEmptyPluginPathIsStillHandedOn)
{
    settings.TicketPluginFile.clear();
    preview.PreviewStep(5);
    ASSERT_EQ(pane.tickets.size(), 1u);
    EXPECT_EQ(pane.tickets[0].path, "");
}

TEST(RouteNumberValue, LeadingDigitsOnly)
{
    struct Case
    {
        const char *text;
        int32_t value;
    };
    // Reading stops at the first character that is not a digit: "12A" gives 12, while "A12" has no
    // leading digit and gives 0.
    const Case cases[] = {
        {"00012", 12},
        {"", 0},
        {"12A", 12},
        {"A12", 0},
        {"0", 0},
        {"2147483647", 2147483647},
        {"99999999999", 2147483647}, // beyond 32 bits: held at the top
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RouteNumberValue(c.text), c.value);
    }
}

} // namespace
} // namespace fb
