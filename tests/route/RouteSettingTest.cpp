/*
 * Drives the setting of a route from the operation panel, from the typed route and section to the
 * filled board, and checks the outcome on recording fakes for the board, tape, sound, message box
 * and waiter. Setting a route loads the tape list, reads the route file, runs the lamp test and
 * then refreshes the board at the chosen section. A refused file stops this before the lamp test
 * and keeps the earlier stops. The section counts from 1 and CurStop from 0, so section 5 gives
 * CurStop 4.
 */
#include "RouteFixture.h"

#include "platform/AppError.h"
#include "route/RouteRules.h"

#include <filesystem>

namespace fb {
namespace {

using test::Hy3Builder;

class RouteSetting : public test::RouteFixture
{
};

TEST_F(RouteSetting, RefusalsShowTheirMessageAndKeepTheLoadedRoute)
{
    struct Case
    {
        const char *what;
        std::optional<Hy3Builder> file; // none: no 7.hy3
        std::string section;
        std::string message; // exact text, or a part of it for the platform errors
        bool exact;
    };
    // The section is compared with the count, so a count of -1 gives the too-large message and not
    // the zero one, and a single record refuses even an empty section, which reads as 1. Where the
    // file ends early, the message names the record being read: three records under a count of 4
    // fail at 4 / 4.
    const Case cases[] = {
        {"missing file", std::nullopt, "1",
         "指定した系統のデータがありません...\r\n" + dir.file("7.hy3"), true},
        {"count 0", Hy3Builder().count(0), "1", ZeroCountMessage, true},
        {"section equal to the count", Hy3Builder().numberedStops(3), "3", SectionTooLargeMessage,
         true},
        {"one record refuses every section", Hy3Builder().numberedStops(1), "",
         SectionTooLargeMessage, true},
        {"negative count", Hy3Builder().numberedStops(2).count(-1), "1", SectionTooLargeMessage,
         true},
        {"file shorter than its count", Hy3Builder().numberedStops(3).count(4), "1",
         "レコード 4 / 4", false},
        {"name past the end", Hy3Builder().stop(std::string(90, 'x'), 1).count(2).truncate(40), "1",
         "レコード 1 / 2", false},
        {"count cut in half", Hy3Builder().truncate(1), "1", "データの数", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same loaded route: section 4 is CurStop 3, and three steps
        // forward make it 6.
        writeRoute("20", Hy3Builder().numberedStops(20));
        setRoute("20", "4");
        for (int i = 0; i < 3; ++i)
            operation.Command2_Click(1);
        ASSERT_EQ(route.CurStop, 6);
        msgBox.shown.clear();
        board.log.clear();
        // Removing a file that is not there is no error, so the first case passes here too.
        std::filesystem::remove(dir.file("7.hy3"));
        if (c.file)
            writeRoute("7", *c.file);

        const size_t placed = tape.placements.size();
        // The leading zeros are dropped for the file name, 7.hy3, but stay in RouteNo even when
        // the route is refused.
        setRoute("00007", c.section);

        ASSERT_EQ(msgBox.shown.size(), 1u);
        const auto &m = msgBox.shown[0];
        if (c.exact)
            EXPECT_EQ(m.text, c.message);
        else
            EXPECT_NE(m.text.find(c.message), std::string::npos) << m.text;
        EXPECT_EQ(m.title, "fareboard");
        EXPECT_EQ(m.icon, MsgIcon::None);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_EQ(route.RouteNo, "00007");
        EXPECT_EQ(tape.loads.back(), "7tp.csv"); // the tape is loaded before the file is tried
        EXPECT_EQ(tape.placements.size(), placed) << "placed only once the file is taken";
        EXPECT_TRUE(board.log.empty()); // no lamp test, no refresh
        EXPECT_EQ(std::filesystem::exists(dir.file("7.hy3")), c.file.has_value());
        // The previous route is still in the table, and its position with it.
        EXPECT_EQ(route.StopCount, 20);
        EXPECT_EQ(route.CurStop, 6);
        EXPECT_EQ(dataIo.Row(20).Name, "S20");
        // One more step from CurStop 6 shows stop 8 of the old route, so stepping still works on
        // the kept rows.
        operation.Command2_Click(1);
        EXPECT_EQ(board.chimei.back(), "S8");
    }
}

TEST_F(RouteSetting, SectionsBelowTheCountAreAccepted)
{
    writeRoute("5", Hy3Builder().numberedStops(5));
    for (const std::string section : {"1", "4", "0", "", "004"}) {
        SCOPED_TRACE(section);
        msgBox.shown.clear();
        setRoute("5", section);
        EXPECT_TRUE(msgBox.shown.empty());
        // The added "0" lets the empty text be parsed: it gives 0, which is raised to 1, while
        // "004" gives 4.
        const int16_t expected = std::max(1, std::stoi("0" + section));
        EXPECT_EQ(route.Section, expected);
        EXPECT_EQ(route.CurStop, expected - 1);
        EXPECT_EQ(board.chimei.back(), "S" + std::to_string(expected));
    }
    // The message box was cleared in the last pass of the loop, so this is the one message it
    // holds.
    setRoute("5", "5");
    EXPECT_EQ(messages(), std::vector<std::string> {SectionTooLargeMessage});
}

TEST_F(RouteSetting, RunsItsStepsInOrder)
{
    writeRoute("12", Hy3Builder().numberedStops(10));
    settings.SelectSound[0] = "set.wav";
    settings.TapeDataDir = "/tapes";
    bool litDuringPause = false;
    // Looks at the board from inside the pause, since the lamp test is overwritten once it ends.
    // The flag starts false, so a setting that never pauses fails as well. Events must have run
    // once by then, so the lit board can be painted before the wait.
    waiter.onSleep = [&](int) {
        litDuringPause = waiter.eventRuns == 1 && board.chimei.back() == "系統選別中";
        for (int i = 1; i <= 40; ++i)
            litDuringPause = litDuringPause && board.degits[i] == DegitValue(std::string("8888"));
    };

    setRoute("12", "5");

    EXPECT_TRUE(msgBox.shown.empty());
    EXPECT_EQ(sound.plays, (std::vector<test::FakeSoundPlayer::Play> {{"set.wav", "S1", 0, 0}}));
    EXPECT_EQ(tape.loads, std::vector<std::string> {"/tapes/12tp.csv"});
    EXPECT_EQ(tape.placements, std::vector<int16_t> {5});
    EXPECT_EQ(waiter.sleeps, std::vector<int> {3000});
    EXPECT_TRUE(litDuringPause);
    EXPECT_EQ(route.StopCount, 10);
    EXPECT_EQ(route.CurStop, 4);

    std::vector<std::string> expected {"SetChimei:系統選別中"};
    for (int i = 1; i <= 40; ++i)
        expected.push_back("Lit" + std::to_string(i));
    for (int i = 1; i <= 40; ++i)
        expected.push_back("Value" + std::to_string(i));
    // Columns 1 to 4 get no second value. Column 4 shows 8888 in the pause and 0 at the end, so
    // the first pass of values is the one that writes the zeros, and this one writes the fares
    // from the section on.
    for (int i = 5; i <= 40; ++i)
        expected.push_back("Value" + std::to_string(i));
    expected.push_back("SetChimei:S5");
    EXPECT_EQ(board.log, expected);
    // Columns below the section keep the 0 of the lamp test; the rest show row 5.
    EXPECT_EQ(shown(4), 0);
    // The builder's fares are the row times 1000 plus the column, so row 5, column 5 is 5005.
    EXPECT_EQ(shown(5), 5005);
    EXPECT_EQ(shown(40), 5040);
    EXPECT_EQ(preview.stops, std::vector<int16_t> {5});
    EXPECT_TRUE(panel.IsEnabled(PanelControls::Stepping));
    EXPECT_TRUE(panel.IsEnabled(PanelControls::DisplayClear));
}

TEST_F(RouteSetting, ListAndKeypadEntries)
{
    struct Case
    {
        int16_t index;
        std::string routeDigits, sectionDigits, keypadRoute, keypadSection;
        std::string file;
        std::string routeNo;
        int16_t section;
    };
    // An empty route number stands for file 0 and an empty section for 1. The keypad's 400 is cut
    // to 300.
    const Case cases[] = {
        {0, "00012", "005", "99", "1", "12", "00012", 5},
        {0, "", "", "12", "5", "0", "", 1}, // the list panel never reads the keypad
        {1, "00099", "001", "12", "5", "12", "12", 5},
        {1, "00012", "005", "", "", "0", "", 1},
        {1, "", "", "00300", "400", "300", "00300", 300},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file + " from panel " + std::to_string(c.index));
        // With the folder emptied, only the expected file can load; another name would bring up
        // the missing-file message.
        for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
            std::filesystem::remove(entry.path());
        // 301 stops are the fewest that allow section 300.
        writeRoute(c.file, Hy3Builder().numberedStops(301));
        panel.routeDigits = c.routeDigits;
        panel.sectionDigits = c.sectionDigits;
        panel.keypadRoute = c.keypadRoute;
        panel.keypadSection = c.keypadSection;
        msgBox.shown.clear();
        operation.Command1_Click(c.index);
        // The streamed part is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(msgBox.shown.empty()) << messages().front();
        EXPECT_EQ(route.RouteNo, c.routeNo);
        EXPECT_EQ(route.Section, c.section);
    }
}

TEST_F(RouteSetting, FareDataFolderForms)
{
    writeRoute("12", Hy3Builder().numberedStops(3));
    const std::string folder = dir.path().string();
    for (const std::string &form : {folder, folder + "/"}) {
        SCOPED_TRACE(form);
        settings.FareDataDir = form;
        msgBox.shown.clear();
        setRoute("12", "1");
        EXPECT_TRUE(msgBox.shown.empty());
    }
    // An empty folder is the working directory.
    const auto previous = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back before anything is
    // checked.
    std::filesystem::current_path(dir.path());
    settings.FareDataDir.clear();
    // Section 2 differs from the 1 set in the loop, so S2 on the board can only come from this
    // load.
    setRoute("12", "2");
    std::filesystem::current_path(previous);
    EXPECT_TRUE(msgBox.shown.empty());
    EXPECT_EQ(board.chimei.back(), "S2");
}

TEST_F(RouteSetting, ACountAboveTheTableLoadsItsFirstRows)
{
    writeRoute("9", Hy3Builder().numberedStops(302));
    // One record more than the table holds: the error is shown, yet the 301 rows that fit stay
    // usable. Section 299 is near enough to the end for five steps to run past it.
    setRoute("9", "299");
    EXPECT_EQ(messages(), std::vector<std::string> {OutOfRangeError().Description()});
    EXPECT_EQ(dataIo.Row(301).Name, "S301");
    EXPECT_EQ(route.StopCount, 301);
    // Stepping ends at the last row the table holds.
    for (int i = 0; i < 5; ++i)
        operation.Command2_Click(1);
    EXPECT_EQ(route.CurStop, 300);
    EXPECT_EQ(board.chimei.back(), "S301");
    // Stepping on at the last row adds no message.
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(RouteSetting, ANewRouteClearsEveryRowFirst)
{
    writeRoute("20", Hy3Builder().numberedStops(20));
    writeRoute("5", Hy3Builder().numberedStops(5));
    setRoute("20", "1");
    setRoute("5", "1");
    EXPECT_EQ(dataIo.Row(5).Name, "S5");
    // Without the clearing, rows 6 to 20 would still hold the stops of the longer route.
    EXPECT_EQ(dataIo.Row(6).Name, "");
    EXPECT_EQ(dataIo.Row(20).Cell(1), 0);
    EXPECT_EQ(route.StopCount, 5);
}

TEST_F(RouteSetting, CapturesTheTicketDate)
{
    writeRoute("1", Hy3Builder().numberedStops(2));
    settings.TicketFixedDate = "2023/12/24";
    // Only mode 2 takes the fixed text. The mode is changed before each setting because the date
    // is captured at that moment.
    const std::pair<int16_t, std::string> cases[]
        = {{0, "05-01-2024"}, {1, "05-01-2024"}, {2, "2023/12/24"}};
    for (const auto &[mode, date] : cases) {
        SCOPED_TRACE(mode);
        settings.TicketDateMode = mode;
        setRoute("1", "1");
        EXPECT_EQ(operation.RouteSetDate(), date);
    }
}

TEST_F(RouteSetting, AFailingRefreshIsShownAndTheRouteStaysSet)
{
    writeRoute("3", Hy3Builder().numberedStops(4));
    // The failure comes after the file is taken, so unlike a refused file it leaves the new stops
    // in place and stepping enabled.
    settings.InfoTicketNo = {1, 45, 0}; // a slot index no list offers
    setRoute("3", "2");
    EXPECT_EQ(messages(), std::vector<std::string> {OutOfRangeError().Description()});
    EXPECT_EQ(route.StopCount, 4);
    EXPECT_TRUE(panel.IsEnabled(PanelControls::Stepping));
}

} // namespace
} // namespace fb
