// The trip player on the real board and panel, on a clock of the test's own.
#include "app/TripPlayer.h"

#include "app/Session.h"
#include "panel/frmCtl.h"
#include "route/RouteOperation.h"
#include "sound/mdlM_Tape.h"
#include "support/FakeServices.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace fb::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;

// Speaks each line for 20 ms a byte of the test's clock, as an engine takes its time.
class TimedSpeech : public Speech
{
public:
    TimedSpeech(const FixedClock &clock, std::function<void(const std::string &)> said)
        : m_clock(clock)
        , m_said(std::move(said))
    { }
    void Speak(const std::string &utf8) override
    {
        m_until = m_clock.Monotonic() + 20ms * static_cast<int>(utf8.size());
        m_said(utf8);
    }
    void Stop() override { m_until = m_clock.Monotonic(); }
    int32_t State() override { return m_clock.Monotonic() < m_until ? 1 : 0; }
    VoiceSettings Voice() const override { return {}; }
    void SetVoice(const VoiceSettings &) override { }
    void SetReadings(std::vector<SpokenReading>) override { }

private:
    const FixedClock &m_clock;
    std::function<void(const std::string &)> m_said;
    microseconds m_until {0};
};

// Route 12 of four stops, S1..S4, and its tape: a welcome, then the next stop at each step.
class TripPlayerTest : public ::testing::Test, public FakeServices
{
protected:
    TripPlayerTest()
    {
        clock.steady = 0us;
        // The lamp test and other pauses take their time on the test's clock.
        waiter.onSleep = [this](int ms) { *clock.steady += std::chrono::milliseconds(ms); };
        SessionSeams seams = Seams(dir.file("fareboard.in4"));
        seams.speechFactory = [this] {
            return std::make_unique<TimedSpeech>(
                clock, [this](const std::string &text) { log("say " + text); });
        };
        session = std::make_unique<Session>(seams);
        session->Start();
        session->OptionValues().FareDataDir = dir.path().string();
        session->OptionValues().TapeDataDir = dir.path().string();
        player = std::make_unique<TripPlayer>(
            *session, clock,
            [this](std::chrono::milliseconds after) { woken = *clock.steady + after; },
            [this](const std::string &line) { notes.push_back(line); });
        session->Operation().AddBoardChanged([this] {
            log("stop " + std::to_string(session->Route().CurStop + 1));
            player->BoardChanged();
        });
    }
    ~TripPlayerTest() override
    {
        player.reset();
        session.reset();
    }

    void writeRoute(const Hy3Builder &fares, bool withTape = true)
    {
        fares.write(dir.file("12.hy3"));
        if (withTape)
            std::ofstream(dir.file("12tp.csv"), std::ios::binary)
                << "welcome,0,0\r\nnext S2,1,0\r\nnext S3,1,0\r\nnext S4,1,0\r\n";
    }
    TripPlan plan(bool loop = false) const
    {
        TripPlan p;
        p.route = "12";
        p.section = "1";
        p.dwell = 30s;
        p.loop = loop;
        return p;
    }
    double now() const { return static_cast<double>(clock.steady->count()) / 1e6; }
    void log(const std::string &what)
    {
        char at[32];
        std::snprintf(at, sizeof at, "%.2f ", now());
        events.push_back(at + what);
    }
    // Moves the clock to each time the player asked to be polled, until until.
    void runUntil(microseconds until)
    {
        while (woken && *woken <= until) {
            clock.steady = std::max(*clock.steady, *woken);
            woken.reset();
            player->Poll();
        }
        clock.steady = std::max(*clock.steady, until);
    }
    int row() const { return session->Route().CurStop + 1; }

    TempDir dir;
    std::unique_ptr<Session> session;
    std::vector<std::string> events;
    std::vector<std::string> notes;
    std::optional<microseconds> woken;
    std::unique_ptr<TripPlayer> player;
};

// Without a loop: the route setting, a stay and "送り" at each stop, each stay counted from the
// end of the announcement before it, and the board left at the last stop.
TEST_F(TripPlayerTest, PlaysTheRouteStopByStopAndStaysAtItsEnd)
{
    writeRoute(Hy3Builder().numberedStops(4));
    player->Play(plan());
    runUntil(1000s);
    // Each line speaks 7 × 20 ms, found ended at the next look, 50 ms apart.
    EXPECT_EQ(events,
              (std::vector<std::string> {"3.00 stop 1", "33.00 say welcome", "63.15 say next S2",
                                         "63.15 stop 2", "93.30 say next S3", "93.30 stop 3",
                                         "123.45 say next S4", "123.45 stop 4"}));
    EXPECT_FALSE(player->Playing());
    EXPECT_EQ(row(), 4);
    EXPECT_TRUE(notes.empty());
}

// 24 hours of a looping trip on the test's clock: every round does the same at the same times.
TEST_F(TripPlayerTest, TwentyFourHoursOfRoundsAreAllAlike)
{
    writeRoute(Hy3Builder().numberedStops(4));
    player->Play(plan(true));
    std::vector<std::vector<std::string>> rounds;
    double roundStart = 0;
    int round = -1;
    while (*clock.steady < 24h) {
        ASSERT_TRUE(woken) << "the player stopped at " << now();
        const size_t before = events.size();
        runUntil(*woken);
        if (player->Driver()->Round() != round) {
            round = player->Driver()->Round();
            rounds.emplace_back();
            // The round's route setting began its lamp test 3 s before it showed its stop.
            roundStart = now() - 3;
        }
        for (size_t i = before; i < events.size(); ++i) {
            const double at = std::stod(events[i]) - roundStart;
            char line[64];
            std::snprintf(line, sizeof line, "%.2f %s", at,
                          events[i].substr(events[i].find(' ') + 1).c_str());
            rounds.back().push_back(line);
        }
        events.erase(events.begin(), events.begin() + static_cast<long>(before));
    }
    ASSERT_GT(rounds.size(), 500u);
    EXPECT_EQ(rounds.front().front(), "3.00 stop 1");
    EXPECT_EQ(rounds.front().size(), 8u);
    for (size_t r = 1; r + 1 < rounds.size(); ++r)
        ASSERT_EQ(rounds[r], rounds.front()) << "round " << r;
}

// A pause holds what is left of the stay; a step by another hand is where the trip goes on
// from, the tape placed for that stop.
TEST_F(TripPlayerTest, APauseHoldsTheStayAndAStepByHandMovesTheTrip)
{
    writeRoute(Hy3Builder().numberedStops(5));
    player->Play(plan());
    runUntil(13s); // the route set at 3 s, the stay before the first "送り" 10 s gone
    ASSERT_EQ(player->SecondsToNextMove(), 20.0);
    player->Pause();
    EXPECT_FALSE(player->Playing());
    EXPECT_FALSE(player->SecondsToNextMove());
    runUntil(1000s);
    EXPECT_EQ(events, std::vector<std::string> {"3.00 stop 1"}) << "nothing while paused";
    player->Resume();
    runUntil(1019s);
    EXPECT_EQ(events.size(), 1u);
    runUntil(1020s);
    EXPECT_EQ(events.back(), "1020.00 say welcome");

    // Two steps by hand: the tape is placed for stop 3, and the trip stays there in full.
    session->Panel().Command2_Click(1);
    session->Panel().Command2_Click(1);
    EXPECT_EQ(session->TapeModule().GetTapePos(), 3);
    events.clear();
    runUntil(1100s);
    // The tape has no line left at stop 4: "データ送り" takes the bus on.
    EXPECT_EQ(
        events,
        (std::vector<std::string> {"1050.15 say next S4", "1050.15 stop 4", "1080.30 stop 5"}));
}

// The stays of a timetable: the minutes between two stops at the speed asked for, and the
// dwell where they do not go forward, with a note of those stops; a route without a tape steps
// with "データ送り"; --to ends the trip early.
TEST_F(TripPlayerTest, TimetableStaysComeFromTheMinutesColumn)
{
    Hy3Builder fares;
    const int16_t minutes[] = {0, 3, 3, 10, 12};
    for (int r = 1; r <= 5; ++r)
        fares.stop("S" + std::to_string(r), static_cast<int16_t>(r), {{41, minutes[r - 1]}});
    writeRoute(fares, false);
    TripPlan p = plan();
    p.dwell = 5s;
    p.minutesColumn = 41;
    p.speed = 60; // a minute a second
    p.toRow = 4;
    player->Play(p);
    runUntil(1000s);
    EXPECT_EQ(
        events,
        (std::vector<std::string> {"3.00 stop 1", "6.00 stop 2", "11.00 stop 3", "18.00 stop 4"}));
    EXPECT_EQ(notes,
              std::vector<std::string> {"the timetable has no minutes after the stops at "
                                        "rows 2: they are held for the dwell"});
    EXPECT_FALSE(player->Playing());
}

TEST_F(TripPlayerTest, ARouteThatCannotBeSetStopsTheTrip)
{
    player->Play(plan(true));
    runUntil(100s);
    ASSERT_EQ(msgBox.shown.size(), 1u);
    EXPECT_EQ(msgBox.shown[0].text.rfind("指定した系統のデータがありません...", 0), 0u);
    EXPECT_EQ(notes, std::vector<std::string> {"the trip stops: its route could not be set"});
    EXPECT_FALSE(player->Playing());
}

} // namespace
} // namespace fb::test
