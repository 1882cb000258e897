// The trip player driven over the control channel: play, pause and resume answered at once,
// and the state telling whether it plays and how long until its next move.
#include "remote/ChannelFixture.h"
#include "remote/TestClient.h"

#include "app/TripPlayer.h"
#include "route/RouteOperation.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace fb::test {
namespace {

using namespace std::chrono_literals;

// Drives the player without real time: the player asks to be woken after a delay, the fixture
// stores that moment, and the tests jump the session's clock there and poll. Requests go through a
// client on the channel's socket, so the replies checked are those a remote program would read.
// One test works with the fake clock; the other runs fbtool as a process of its own and checks
// exit codes and replies.
class ChannelPlayer : public ::testing::Test
{
protected:
    ChannelPlayer()
    {
        f.channel.SetPlayer(&player);
        f.s.session->Operation().AddBoardChanged([this] { player.BoardChanged(); });
    }
    // The player is declared after the channel fixture and so destroyed before it; the channel
    // must let go of the pointer first.
    ~ChannelPlayer() override { f.channel.SetPlayer(nullptr); }

    QJsonObject request(const char *line) { return client.Request(line); }
    // Runs the player to the time it asked for, on the session's clock.
    void pollWhenAsked()
    {
        if (!woken)
            return;
        // A test may have moved the clock past the wake time already; the maximum keeps it from
        // running backwards.
        f.s.clock.steady = std::max(*f.s.clock.steady, *woken);
        // Cleared before the poll, because the poll may ask for its next wake and a later reset
        // would lose it.
        woken.reset();
        player.Poll();
    }
    int row() const { return f.s.session->Route().CurStop + 1; }

    ChannelFixture f;
    TestClient client {f.path};
    std::optional<std::chrono::microseconds> woken;
    // Declared last: it refers to the session and clock in f, and its callback writes woken. The
    // delay is turned into an absolute time, so later clock changes count against it.
    TripPlayer player {
        *f.s.session, f.s.clock,
        [this](std::chrono::milliseconds after) { woken = *f.s.clock.steady + after; },
        [](const std::string &) {}};
};

TEST_F(ChannelPlayer, PlayPauseAndResumeAreAnsweredAtOnceAndTheStateTellsThem)
{
    ASSERT_EQ(f.listenError, QString());
    // A JSON null, which differs from the undefined value of a missing key: the reply must hold
    // the key with null in it.
    const QJsonValue null;
    EXPECT_EQ(request(R"({"cmd":"play"})").value(QStringLiteral("error")),
              QStringLiteral("no route is set: give a route to play"));
    EXPECT_EQ(request(R"({"cmd":"pause"})").value(QStringLiteral("error")),
              QStringLiteral("no trip is playing"));

    // The answer comes before the route setting, which takes its turn on the panel.
    QJsonObject reply = request(R"({"cmd":"play","route":"12","section":2,"dwell":7})");
    EXPECT_EQ(reply.value(QStringLiteral("ok")), true)
        << reply.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(reply.value(QStringLiteral("playing")), true);
    pollWhenAsked();
    ASSERT_EQ(row(), 2);
    pollWhenAsked();
    QJsonObject state = request(R"({"cmd":"state"})");
    EXPECT_EQ(state.value(QStringLiteral("playing")), true);
    EXPECT_EQ(state.value(QStringLiteral("nextStopSeconds")), 7.0);
    *f.s.clock.steady += 2500ms;
    // 7 s of dwell less the 2.5 s just passed.
    EXPECT_EQ(request(R"({"cmd":"state"})").value(QStringLiteral("nextStopSeconds")), 4.5);

    reply = request(R"({"cmd":"pause"})");
    EXPECT_EQ(reply.value(QStringLiteral("playing")), false);
    EXPECT_EQ(reply.value(QStringLiteral("nextStopSeconds")), null);
    EXPECT_EQ(request(R"({"cmd":"pause"})").value(QStringLiteral("error")),
              QStringLiteral("the trip is paused already"));
    *f.s.clock.steady += 60s;
    // A wake asked for before the pause is still stored and is delivered here, late.
    pollWhenAsked();
    EXPECT_EQ(row(), 2) << "nothing moves while paused";
    reply = request(R"({"cmd":"resume"})");
    EXPECT_EQ(reply.value(QStringLiteral("playing")), true);
    // The 60 s spent paused do not count: the 4.5 s left at the pause are left again.
    EXPECT_EQ(reply.value(QStringLiteral("nextStopSeconds")), 4.5);
    EXPECT_EQ(request(R"({"cmd":"resume"})").value(QStringLiteral("error")),
              QStringLiteral("no trip is paused"));

    // A step over the channel moves the trip; play without a route goes on from there.
    EXPECT_EQ(request(R"({"cmd":"next"})").value(QStringLiteral("row")), 3);
    EXPECT_EQ(request(R"({"cmd":"play","dwell":1})").value(QStringLiteral("ok")), true);
    // It may take several polls to leave the row; the bound makes a stuck player fail the test
    // instead of hanging it.
    for (int i = 0; i < 10 && row() == 3; ++i)
        pollWhenAsked();
    EXPECT_EQ(row(), 4);
    EXPECT_EQ(request(R"({"cmd":"state"})").value(QStringLiteral("route")), QStringLiteral("12"));
}

TEST_F(ChannelPlayer, FbtoolControlPlaysAndPauses)
{
    auto control = [this](const QStringList &args) {
        QProcess fbtool;
        fbtool.start(QStringLiteral(FBTOOL_PATH),
                     QStringList {QStringLiteral("control"), QStringLiteral("--socket"), f.path}
                         + args);
        // The channel answers from this thread, so a blocking wait for the process would keep its
        // reply from being sent.
        SpinUntil([&] { return fbtool.state() == QProcess::NotRunning; }, 15000);
        return std::make_pair(fbtool.exitCode(),
                              QJsonDocument::fromJson(fbtool.readAllStandardOutput()).object());
    };
    const auto [played, playReply]
        = control({QStringLiteral("play"), QStringLiteral("12"), QStringLiteral("1"),
                   QStringLiteral("--dwell"), QStringLiteral("3"), QStringLiteral("--loop")});
    EXPECT_EQ(played, 0);
    EXPECT_EQ(playReply.value(QStringLiteral("playing")), true);
    const auto [paused, pauseReply] = control({QStringLiteral("pause")});
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(pauseReply.value(QStringLiteral("playing")), false);
    const auto [again, againReply] = control({QStringLiteral("pause")});
    EXPECT_EQ(again, 1);
    EXPECT_EQ(againReply.value(QStringLiteral("error")),
              QStringLiteral("the trip is paused already"));
}

} // namespace
} // namespace fb::test
