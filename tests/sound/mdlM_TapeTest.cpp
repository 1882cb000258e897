/*
 * Checks the announcement tape: a route's lines are read from a file, and each step forward or
 * back moves the position, may play a sound and then speaks the line. The fixture gives each test
 * its own temporary folder, settings, and fakes for the player, the panel and the speech engine.
 * Tests write their files, call tape() to build the module and create its engine, then load a
 * route and step through it. Speech and dialog calls share one log, so their order can be
 * compared, while sounds are recorded by the player.
 */
#include "sound/mdlM_Tape.h"

#include "base/ShiftJis.h"
#include "settings/Settings.h"
#include "support/FakePanel.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeSpeech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using fb::PanelControls;
using fb::test::FakeSoundPlayer;
using Play = FakeSoundPlayer::Play;

class TapeTest : public ::testing::Test
{
protected:
    TapeTest()
    {
        // The folder is named after the test, so tests run side by side do not touch each other's
        // files.
        dir = fs::temp_directory_path()
            / ("fb_tape_"
               + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left; a stray file could be picked up by
        // a load.
        fs::remove_all(dir);
        fs::create_directories(dir);
        folder = dir.string() + "/";
        // Entry 3 is the sound for each step forward. Entries 4 to 6 belong to sound flags 1 to 3,
        // so flag 2 plays entry 5, flag2.mp3.
        settings.SelectSound[3] = "always.wav";
        settings.SelectSound[4] = "flag1.wav";
        settings.SelectSound[5] = "flag2.mp3";
        settings.SelectSound[6] = "flag3.mid";
    }
    ~TapeTest() override { fs::remove_all(dir); }

    // Takes UTF-8 and stores code page 932, the encoding tape files are read in. Binary mode keeps
    // the line ends as given.
    void write(const std::string &name, const std::string &utf8)
    {
        std::ofstream(dir / name, std::ios::binary) << fb::ToCp932(utf8);
    }
    // Builds a fresh module in place of the previous one, so a reference from an earlier call is
    // dead afterwards. Settings a test needs are set before this call.
    fb::mdlM_Tape &tape(bool engine = true, const std::string &os = "Debian GNU/Linux 12")
    {
        // Left empty, the factory stands for a system without a speech engine.
        fb::SpeechFactory factory;
        if (engine)
            factory = [this] {
                auto s = std::make_unique<fb::test::FakeSpeech>(calls);
                // The module owns the engine; this pointer lets a test make it fail or look at
                // what it was told.
                speech = s.get();
                return s;
            };
        // The voice dialog is recorded among the engine's calls.
        auto dialog = [this](fb::Speech &, const std::string &title) {
            calls.push_back("dialog:" + title);
        };
        made = std::make_unique<fb::mdlM_Tape>(
            settings, player, panel, factory, dialog, [os] { return os; },
            [this](const std::string &line) { reports.push_back(line); });
        made->InitTts();
        return *made;
    }
    // Picks the spoken texts out of the shared log in order; 6 is the length of "speak:".
    std::vector<std::string> spoken() const
    {
        std::vector<std::string> texts;
        for (const auto &call : calls)
            if (call.rfind("speak:", 0) == 0)
                texts.push_back(call.substr(6));
        return texts;
    }

    fs::path dir;
    std::string folder;
    fb::Settings settings;
    FakeSoundPlayer player;
    fb::test::FakePanel panel;
    std::vector<std::string> calls;
    std::vector<std::string> reports;
    fb::test::FakeSpeech *speech = nullptr;
    // Declared last and so destroyed first, while the player, panel and log it uses still exist.
    std::unique_ptr<fb::mdlM_Tape> made;
};

const char *const ThreeLines = "発車します,0,1\r\n"
                               "\"次は、駅前です\",1,2\r\n"
                               "終点です,1,0\r\n";

TEST_F(TapeTest, EngineDecidesTheGroup)
{
    struct Case
    {
        const char *name;
        bool engine;
        std::string os;
        bool available;
    } cases[] = {
        {"engine made", true, "Debian GNU/Linux 12", true},
        {"no engine", false, "Debian GNU/Linux 12", false},
        {"vista", true, "Windows Vista", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The panel outlives each case, so it is reset to keep one case's state from passing for
        // the next one's.
        panel = {};
        auto &t = tape(c.engine, c.os);
        EXPECT_EQ(t.TtsAvailable(), c.available);
        EXPECT_EQ(panel.tapeCaption, c.available ? "音合使用可" : "音合使用不可");
        EXPECT_EQ(panel.IsEnabled(PanelControls::TapeGroup), c.available);
        // Even with an engine the buttons stay off, as no tape is loaded yet.
        EXPECT_FALSE(panel.IsEnabled(PanelControls::TapeButtons));
    }
}

// An exception from the factory must not leave InitTts; it ends in the same state as having no
// engine.
TEST_F(TapeTest, FailedEngineCreationCountsAsUnavailable)
{
    fb::mdlM_Tape t(
        settings, player, panel,
        []() -> std::unique_ptr<fb::Speech> { throw std::runtime_error("no voice"); }, {},
        [] { return std::string("Linux"); });
    t.InitTts();
    EXPECT_FALSE(t.TtsAvailable());
    EXPECT_EQ(panel.tapeCaption, "音合使用不可");
}

TEST_F(TapeTest, LoadFindsTheFileRegardlessOfCaseAndEnablesTheButtons)
{
    // Upper case on purpose: on a case-sensitive file system the other tests' lower-case spelling
    // would not match this name exactly.
    write("12TP.CSV", ThreeLines);
    auto &t = tape();
    t.LoadTape(folder, "12");
    EXPECT_EQ(t.GetTapeCount(), 3);
    // Position 0 is before the first line; lines are counted from 1.
    EXPECT_EQ(t.GetTapePos(), 0);
    EXPECT_TRUE(panel.IsEnabled(PanelControls::TapeGroup));
    EXPECT_TRUE(panel.IsEnabled(PanelControls::TapeButtons));
    EXPECT_EQ(t.TapeLines()[1].Text, "次は、駅前です");
}

TEST_F(TapeTest, EmptyFolderMeansTheWorkingDirectory)
{
    write("7tp.csv", "a,0,0\r\n");
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    auto &t = tape();
    t.LoadTape("", "7");
    // The working directory belongs to the whole process, so it is put back before anything is
    // checked and before the fixture deletes the folder.
    fs::current_path(before);
    EXPECT_EQ(t.GetTapeCount(), 1);
}

TEST_F(TapeTest, NoButtonsWithoutTheEngine)
{
    write("12tp.csv", ThreeLines);
    auto &t = tape(false);
    t.LoadTape(folder, "12");
    // The file is read even without an engine; just the controls stay off.
    EXPECT_EQ(t.GetTapeCount(), 3);
    EXPECT_FALSE(panel.IsEnabled(PanelControls::TapeGroup));
    EXPECT_FALSE(panel.IsEnabled(PanelControls::TapeButtons));
}

TEST_F(TapeTest, FailedLoadsDisableTheGroupAndKeepWhatEachFailureKeeps)
{
    write("12tp.csv", ThreeLines);
    write("20tp.csv", "");
    write("30tp.csv", "一,0,0\r\n二,x,0\r\n三,0,0\r\n");
    write("40tp.csv", "一行,1,1\r\n");
    auto &t = tape();
    // The cases run in this order on one module, each starting from what the one before left.
    // Route 99 keeps position 2 from the steps below, and route 20 keeps it too, although its tape
    // is empty.
    struct Case
    {
        const char *route;
        int32_t count;
        int32_t pos;
        int16_t stepOfLine2;
        bool group;
    } cases[] = {
        {"99", 3, 2, 1, false}, // missing: the previous tape and position stay
        {"20", 0, 2, 0, false}, // no lines: nothing left to step to
        {"12", 3, 0, 1, true},
        {"30", 3, 2, 0, false}, // bad flag on line 2: line 1 read, the position on line 2
        {"40", 1, 0, 0, true}, // a good load after a bad one replaces everything
    };
    // Two steps from 0 reach position 2, which tells a kept position from a reset one.
    t.LoadTape(folder, "12");
    t.TapeNext();
    t.TapeNext();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route);
        t.LoadTape(folder, c.route);
        EXPECT_EQ(t.GetTapeCount(), c.count);
        EXPECT_EQ(t.GetTapePos(), c.pos);
        EXPECT_EQ(t.GetTapeStepFlag(2), c.stepOfLine2);
        EXPECT_EQ(panel.IsEnabled(PanelControls::TapeGroup), c.group);
    }
    EXPECT_EQ(t.TapeLines().size(), 1u);
}

// Unlike a missing engine, this system name stops the load before the file is read, so the count
// stays 0 instead of 3.
TEST_F(TapeTest, VistaReadsNoFile)
{
    write("12tp.csv", ThreeLines);
    auto &t = tape(true, "Windows Vista");
    t.LoadTape(folder, "12");
    EXPECT_EQ(t.GetTapeCount(), 0);
    EXPECT_FALSE(panel.IsEnabled(PanelControls::TapeGroup));
}

TEST_F(TapeTest, FlagsOutsideTheTapeReadZero)
{
    write("12tp.csv", ThreeLines);
    auto &t = tape();
    t.LoadTape(folder, "12");
    // The two flags are joined with OR, so the result is 0 only if both are. 0 and 4 are the
    // positions just outside a tape of three lines.
    for (int32_t pos : {-1, 0, 4, 1000000})
        EXPECT_EQ(t.GetTapeStepFlag(pos) | t.GetTapeSoundFlag(pos), 0) << pos;
    EXPECT_EQ(t.GetTapeSoundFlag(2), 2);
    EXPECT_EQ(t.GetTapeStepFlag(3), 1);
}

// A press of 送り (+1) or 戻し (-1) from a position: where it lands, what it plays and says.
struct StepCase
{
    const char *name;
    // 0 plays the fixed sound on a step forward; 1 chooses by the sound flag of the line landed
    // on. A step back goes by the flag in both cases.
    int16_t byFlag;
    // Shows up as the third value of the expected play: -1 for 1, and 0 for 0.
    int16_t sync;
    int startPos;
    int direction;
    int endPos;
    std::vector<Play> plays;
    std::vector<std::string> spoken;
};

TEST_F(TapeTest, StepsPlayTheChosenSoundThenSpeak)
{
    const StepCase cases[] = {
        {"next from start, always", 0, 1, 0, +1, 1, {{"always.wav", "S3", -1, 0}}, {"発車します"}},
        {"next always, async", 0, 0, 1, +1, 2, {{"always.wav", "S3", 0, 0}}, {"次は、駅前です"}},
        {"next by flag 2", 1, 1, 1, +1, 2, {{"flag2.mp3", "S3", -1, 0}}, {"次は、駅前です"}},
        {"next by flag 0", 1, 1, 2, +1, 3, {}, {"終点です"}},
        {"next past the end", 0, 1, 3, +1, 3, {}, {}},
        {"back by flag 1", 0, 1, 2, -1, 1, {{"flag1.wav", "S2", -1, 0}}, {"発車します"}},
        {"back never plays the always sound",
         0,
         0,
         3,
         -1,
         2,
         {{"flag2.mp3", "S2", 0, 0}},
         {"次は、駅前です"}},
        {"back at line 1", 1, 1, 1, -1, 1, {}, {}},
        {"back at the start", 1, 1, 0, -1, 1, {}, {}},
    };
    write("12tp.csv", ThreeLines);
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.name);
        settings.PreBroadcastByFlag = c.byFlag;
        settings.PreBroadcastSync = c.sync;
        auto &t = tape();
        t.LoadTape(folder, "12");
        for (int i = 0; i < c.startPos; ++i)
            t.TapeNext();
        // The steps to the start position played and spoke as well; both logs are emptied so that
        // just the press under test counts.
        player.plays.clear();
        calls.clear();
        if (c.direction > 0)
            t.TapeNext();
        else
            t.TapeBack();
        EXPECT_EQ(t.GetTapePos(), c.endPos);
        EXPECT_EQ(player.plays, c.plays);
        EXPECT_EQ(spoken(), c.spoken);
    }
}

TEST_F(TapeTest, TheEngineIsToldTheLinesOfTheNextSteps)
{
    using Texts = std::vector<std::string>;
    // Run in order on one tape, each from the position the one before reached.
    const struct
    {
        const char *step;
        std::function<void(fb::mdlM_Tape &)> take;
        Texts prepared; // 送り's line first, then 戻し's, then the position's own
    } steps[] = {
        {"load", [this](fb::mdlM_Tape &t) { t.LoadTape(folder, "12"); }, {"発車します"}},
        {"next to 1", [](fb::mdlM_Tape &t) { t.TapeNext(); }, {"次は、駅前です", "発車します"}},
        {"next to 2",
         [](fb::mdlM_Tape &t) { t.TapeNext(); },
         {"終点です", "発車します", "次は、駅前です"}},
        {"next to 3", [](fb::mdlM_Tape &t) { t.TapeNext(); }, {"次は、駅前です", "終点です"}},
        {"back to 2",
         [](fb::mdlM_Tape &t) { t.TapeBack(); },
         {"終点です", "発車します", "次は、駅前です"}},
        {"put at 0", [](fb::mdlM_Tape &t) { t.SetTapePos(0); }, {"発車します"}},
        {"a tape of no lines", [this](fb::mdlM_Tape &t) { t.LoadTape(folder, "13"); }, {}},
    };
    write("12tp.csv", ThreeLines);
    write("13tp.csv", "");
    auto &t = tape();
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.take(t);
        EXPECT_EQ(speech->prepared, step.prepared);
    }
}

// A bus set at a later stop has passed the lines that stepped it there, a welcome before them
// included; the next "送り" speaks the line after them, or nothing past the end.
TEST_F(TapeTest, PlacedForAStopAfterTheLinesThatSteppedTheBusThere)
{
    write("12tp.csv",
          "ようこそ,0,0\r\n次は二番,1,0\r\nお忘れ物,0,0\r\n次は三番,1,0\r\n終点です,0,0\r\n");
    struct Case
    {
        int16_t row;
        int32_t pos;
        std::vector<std::string> next; // what "送り" then says
    };
    const Case cases[] = {
        {1, 0, {"ようこそ"}}, {2, 2, {"お忘れ物"}},
        {3, 4, {"終点です"}}, {4, 5, {}}, // fewer stepping lines than stops passed: at the end
        {300, 5, {}},
    };
    auto &t = tape();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        t.LoadTape(folder, "12");
        // Moves off 0 first, so that row 1 proves the position is set back and not just left
        // alone.
        t.TapeNext();
        t.PlaceForStop(c.row);
        EXPECT_EQ(t.GetTapePos(), c.pos);
        calls.clear();
        t.TapeNext();
        EXPECT_EQ(spoken(), c.next);
    }
}

TEST_F(TapeTest, ByFlagSoundsOutsideOneToThreeAreSilent)
{
    // Flags 4 and -1 lie on both sides of the valid range and 0 means no sound; the lines are
    // still spoken.
    write("12tp.csv", "a,0,4\r\nb,0,0\r\nc,0,-1\r\n");
    settings.PreBroadcastByFlag = 1;
    auto &t = tape();
    t.LoadTape(folder, "12");
    for (int i = 0; i < 3; ++i)
        t.TapeNext();
    EXPECT_TRUE(player.plays.empty());
    EXPECT_EQ(spoken(), (std::vector<std::string> {"a", "b", "c"}));
}

TEST_F(TapeTest, AnEmptySoundNameIsNotPlayed)
{
    write("12tp.csv", ThreeLines);
    // The fixed sound would be due on this step. With its name empty the player is not called at
    // all, but the speech still follows.
    settings.SelectSound[3].clear();
    auto &t = tape();
    t.LoadTape(folder, "12");
    t.TapeNext();
    EXPECT_TRUE(player.plays.empty());
    EXPECT_EQ(spoken().size(), 1u);
}

TEST_F(TapeTest, SpeakingStopsFirstAndStopsAgainWhenTheEngineFailed)
{
    write("12tp.csv", ThreeLines);
    auto &t = tape();
    t.LoadTape(folder, "12");
    t.SpeakTape(1);
    // The stop comes first so that a line still being spoken is cut off. The state is asked after
    // speaking to learn whether the engine took the line.
    EXPECT_EQ(calls, (std::vector<std::string> {"stop", "speak:発車します", "state"}));
    calls.clear();
    // A state of -1 reports a failure and brings the second stop.
    speech->state = -1;
    t.SpeakTape(3);
    EXPECT_EQ(calls, (std::vector<std::string> {"stop", "speak:終点です", "state", "stop"}));
}

TEST_F(TapeTest, EngineErrorsEndTheStepQuietlyAfterTheMove)
{
    write("12tp.csv", ThreeLines);
    auto &t = tape();
    t.LoadTape(folder, "12");
    // The engine now refuses to speak. The position must move all the same, since the operator's
    // next press counts from it.
    speech->refuseSpeak = true;
    EXPECT_NO_THROW(t.TapeNext());
    EXPECT_NO_THROW(t.TapeNext());
    EXPECT_EQ(t.GetTapePos(), 2);
    EXPECT_NO_THROW(t.TapeBack());
    EXPECT_EQ(t.GetTapePos(), 1);
}

TEST_F(TapeTest, StopAdjustAndRelease)
{
    write("12tp.csv", ThreeLines);
    auto &t = tape();
    t.StopTape();
    t.AdjustVoice();
    EXPECT_EQ(calls, (std::vector<std::string> {"stop", "dialog:音声の調節"}));
    t.LoadTape(folder, "12");
    // From here the module has no engine: stepping still moves the position, while stopping and
    // adjusting do nothing.
    t.ReleaseTts();
    calls.clear();
    t.TapeNext();
    t.StopTape();
    t.AdjustVoice();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(t.GetTapePos(), 1);
}

TEST_F(TapeTest, ASecondRouteReplacesTheLines)
{
    write("12tp.csv", ThreeLines);
    write("5tp.csv", "only,0,0\r\n");
    auto &t = tape();
    t.LoadTape(folder, "12");
    t.TapeNext();
    t.LoadTape(folder, "5");
    EXPECT_EQ(t.GetTapeCount(), 1);
    EXPECT_EQ(t.GetTapePos(), 0);
    t.TapeNext();
    // The new tape has one line, so this second step finds the end and says nothing.
    t.TapeNext();
    EXPECT_EQ(t.GetTapePos(), 1);
    EXPECT_EQ(spoken(), (std::vector<std::string> {"発車します", "only"}));
}

TEST_F(TapeTest, ReadingsComeWithTheTapeAndBadLinesAreToldOnce)
{
    write("12tp.csv", ThreeLines);
    // Written as plain UTF-8, without the conversion write() does for tape files. The second line
    // lacks a field; it is reported by its number, counted from 1, and the lines around it still
    // count.
    std::ofstream(dir / "readings.csv", std::ios::binary) << "母恋,ぼこい\nbad\n御崎,みさき\n";
    auto &t = tape();
    t.LoadTape(folder, "12");
    const std::string readings = "readings:母恋=ぼこい;御崎=みさき;";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), readings), 1);
    EXPECT_EQ(reports,
              (std::vector<std::string> {(dir / "readings.csv").string()
                                         + ":2: a line needs two fields, the written "
                                           "form and its reading"}));
    // The same file again changes nothing and tells nothing again.
    t.LoadTape(folder, "12");
    t.LoadReadings(folder);
    // Still one: unchanged readings are not sent to the engine again, neither by a new load nor by
    // a direct call.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), readings), 1);
    EXPECT_EQ(reports.size(), 1u);

    // Options applied with another tape folder: that folder's readings, here none.
    t.LoadReadings(folder + "elsewhere/");
    // An empty list is sent on purpose, since the engine would otherwise go on using the previous
    // folder's readings.
    EXPECT_EQ(calls.back(), "readings:");
    // A tape file without readings beside it leaves none either.
    fs::remove(dir / "readings.csv");
    // Emptied so that the readings sent earlier in the test cannot be mistaken for new ones.
    calls.clear();
    t.LoadTape(folder, "12");
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), readings) == calls.end());
}

// A "# city:" line brings the city's towns before the file's own lines, which win; a city no
// town list holds is told once.
TEST_F(TapeTest, TheCityOfTheReadingsBringsItsTowns)
{
    write("12tp.csv", ThreeLines);
    std::ofstream(dir / "readings.csv", std::ios::binary)
        << "# city: 室蘭市\n# city: 無い市\n東町,あずまちょう\n";
    auto &t = tape();
    t.LoadTape(folder, "12");
    // Searches from the back, because the last list sent is the one the engine is left with.
    const auto last = std::find_if(calls.rbegin(), calls.rend(), [](const std::string &call) {
        return call.rfind("readings:", 0) == 0;
    });
    ASSERT_NE(last, calls.rend());
    const size_t town = last->find("母恋北町=ボコイキタマチ;");
    const size_t own = last->find("東町=あずまちょう;");
    EXPECT_NE(town, std::string::npos);
    EXPECT_NE(own, std::string::npos);
    // Both readings of 東町 are in the list and the file's own comes later. Were the town list's
    // entry missing, find would give npos, the largest value, and the check would fail.
    EXPECT_GT(own, last->find("東町=ヒガシマチ;"));
    // Loads the same file again, so the single report below also shows that the unknown city is
    // not told twice.
    t.LoadReadings(folder);
    EXPECT_EQ(reports,
              (std::vector<std::string> {(dir / "readings.csv").string()
                                         + ": the town list holds no city 無い市; its towns are "
                                           "read by the dictionary"}));
}

} // namespace
