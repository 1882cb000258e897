/*
 * Follows one board refresh, DispData, from the route table to the recorded board. Each test
 * enters a route and section, empties the board's log and then refreshes a stop. Fares go to the
 * columns from the section up to 40, information digits replace fares in their slots, and the
 * stop's name is set last. Late-night doubling, the precedence between information digits and the
 * refusal of rows outside the table are checked on the same path.
 */
#include "RouteFixture.h"

#include "platform/AppError.h"

namespace fb {
namespace {

using test::Hy3Builder;

class BoardRefresh : public test::RouteFixture
{
protected:
    // Route 12 of ten stops: Cells[i] of row r = r * 1000 + i, except a few of row 3.
    void SetUp() override
    {
        Hy3Builder file;
        file.numberedStops(2);
        // Row 3 holds the edge cases for doubling: 16383 is the largest value that doubles within
        // 16 bits, and 20000 and -20000 go past either end. Cell 40 belongs to the last column
        // shown; cell 150 lies beyond the board and is reached only through an information digit.
        file.stop(
            "C3", 33,
            {{1, 230}, {2, -1}, {3, 0}, {4, 20000}, {5, -20000}, {6, 16383}, {40, 7}, {150, 1234}});
        file.numberedStops(0);
        writeRoute("12", file);
    }
    // Enters route 12 at the given section and clears the log, so that later checks see only the
    // refresh under test.
    void setAt(const std::string &section)
    {
        setRoute("00012", section);
        ASSERT_TRUE(msgBox.shown.empty());
        board.log.clear();
    }
};

TEST_F(BoardRefresh, LateNightDoublesAllButMinusOneWithinSixteenBits)
{
    setAt("1");
    struct Case
    {
        bool lateNight;
        std::vector<int16_t> columns1to6;
    };
    // Late at night 230 becomes 460, and 20000 would be 40000 but is held at 32767. -1 stays -1
    // and does not become -2.
    const Case cases[] = {
        {false, {230, -1, 0, 20000, -20000, 16383}},
        {true, {460, -1, 0, 32767, -32768, 32766}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lateNight);
        panel.lateNight = c.lateNight;
        operation.DispData(3);
        std::vector<int16_t> shownFares;
        for (int i = 1; i <= 6; ++i)
            shownFares.push_back(shown(i));
        EXPECT_EQ(shownFares, c.columns1to6);
        EXPECT_EQ(shown(40), c.lateNight ? 14 : 7);
        EXPECT_EQ(board.chimei.back(), "C3"); // the refresh completes
    }
}

TEST_F(BoardRefresh, WritesColumnsFromTheSectionOnly)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"1", {"Value1", "Value40"}},
        {"2", {"Value2", "Value40"}},
    };
    for (const auto &[section, ends] : cases) {
        SCOPED_TRACE(section);
        setAt(section);
        // A marker in slot 1: it survives the refresh from section 2 and is overwritten by 230
        // from section 1.
        board.degits[1] = std::string("kept");
        operation.DispData(3);
        EXPECT_EQ(board.log.front(), ends[0]);
        // The last entry is the name, so the last fare written is the one before it.
        EXPECT_EQ(board.log[board.log.size() - 2], ends[1]);
        EXPECT_EQ(board.log.back(), "SetChimei:C3");
        EXPECT_EQ(board.degits[1],
                  section == "1" ? DegitValue(int16_t {230}) : DegitValue(std::string("kept")));
    }
}

TEST_F(BoardRefresh, ASectionAboveFortyWritesNoFare)
{
    writeRoute("50", Hy3Builder().numberedStops(50));
    setRoute("50", "45");
    board.log.clear();
    // The stop order goes to slot 1. It is still written although section 45 leaves no fare
    // column, so the board shows 46 there.
    settings.InfoStopOrder = {1, 0, 0};
    operation.DispData(46);
    EXPECT_EQ(board.log, (std::vector<std::string> {"Value1", "SetChimei:S46"}));
    EXPECT_EQ(shown(1), 46);
}

TEST_F(BoardRefresh, InformationDigitsInTheirOrder)
{
    struct Case
    {
        const char *what;
        InfoDigitOption stopOrder, ticketNo, routeNo, dataColumn;
        int16_t countFromZero;
        std::map<int, DegitValue> expected;
    };
    const InfoDigitOption off {};
    // The first number of an option switches it on, the second is the slot and the third the data
    // column, both counted from zero. {1, 5, 149} therefore puts cell 150, 1234, into slot 6. In
    // the first case slot 2 still holds its fare of -1, so only the chosen slot is replaced.
    const Case cases[] = {
        {"stop order", {1, 0, 0}, off, off, off, 0, {{1, int16_t {3}}, {2, int16_t {-1}}}},
        {"stop order from zero", {1, 0, 0}, off, off, off, 1, {{1, int16_t {2}}}},
        {"ticket number", off, {1, 2, 0}, off, off, 0, {{3, int16_t {33}}}},
        {"route number as entered", off, off, {1, 39, 0}, off, 0, {{40, std::string("00012")}}},
        {"data column 150", off, off, off, {1, 5, 149}, 0, {{6, int16_t {1234}}}},
        {"ticket number wins over stop order",
         {1, 2, 0},
         {1, 2, 0},
         off,
         off,
         0,
         {{3, int16_t {33}}}},
        {"data column wins over all",
         {1, 0, 0},
         {1, 0, 0},
         {1, 0, 0},
         {1, 0, 0},
         0,
         {{1, int16_t {230}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setAt("2");
        settings.InfoStopOrder = c.stopOrder;
        settings.InfoTicketNo = c.ticketNo;
        settings.InfoRouteNo = c.routeNo;
        settings.InfoDataColumn = c.dataColumn;
        settings.InfoCountFromZero = c.countFromZero;
        panel.lateNight = true; // information digits are never doubled
        operation.DispData(3);
        for (const auto &[slot, value] : c.expected)
            EXPECT_EQ(board.degits.at(slot), value) << "slot " << slot;
    }
}

TEST_F(BoardRefresh, PreviewThenEventsThenName)
{
    setAt("1");
    // Compared as a difference, because entering the route may already have run events.
    const int runsBefore = waiter.eventRuns;
    operation.DispData(2);
    EXPECT_EQ(preview.stops.back(), 2);
    EXPECT_EQ(waiter.eventRuns, runsBefore + 1);
    EXPECT_EQ(board.chimei.back(), "S2");
}

TEST_F(BoardRefresh, RowsOutsideTheTableAreRefused)
{
    setAt("1");
    // The table's rows run from 1 to 301, so 0 and 302 are the nearest rows outside it.
    for (int16_t stop : {int16_t {0}, int16_t {302}, int16_t {-1}}) {
        SCOPED_TRACE(stop);
        try {
            operation.DispData(stop);
            ADD_FAILURE() << "no error";
        } catch (const AppError &e) {
            EXPECT_EQ(e.Number(), ErrorNumber::OutOfRange);
        }
    }
}

} // namespace
} // namespace fb
