// fbtool control against a channel of the real windows.
#include "remote/ChannelFixture.h"
#include "remote/TestClient.h"

#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>

#include <gtest/gtest.h>

namespace fb::test {
namespace {

// Runs the real fbtool as a process against a channel served in the test's own thread and gathers
// its exit code, output and errors. The checks tell three endings apart: 0 for a command carried
// out, 1 for one that was refused or got no answer, 2 for a wrong use. A listener that does not
// answer tests the time limit, and a long-running watch is read line by line as the board moves.
struct Finished
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class FbtoolControl : public ::testing::Test
{
protected:
    // Runs fbtool control while the channel works in this thread.
    Finished control(QStringList args)
    {
        args.prepend(QStringLiteral("control"));
        QProcess fbtool;
        fbtool.start(QStringLiteral(FBTOOL_PATH), args);
        // Waits with events running; a blocking wait would stop the channel and leave fbtool
        // without its reply.
        SpinUntil([&] { return fbtool.state() == QProcess::NotRunning; }, 15000);
        return {fbtool.exitCode(), fbtool.readAllStandardOutput(), fbtool.readAllStandardError()};
    }
    Finished control(const QStringList &args, const QString &socket)
    {
        // The base call puts "control" in front, which gives control --socket path and then the
        // command.
        return control(QStringList {QStringLiteral("--socket"), socket} + args);
    }

    ChannelFixture f;
};

TEST_F(FbtoolControl, PrintsTheReplyOnOneLineAndExitsByIt)
{
    struct Case
    {
        QStringList args;
        int status;
        const char *key;
        QJsonValue value;
    };
    // The cases share one session and build on each other: the route is set at row 2, so the step
    // after it gives row 3. Reordering them changes the expected values.
    const Case cases[] = {
        {{QStringLiteral("route"), QStringLiteral("12"), QStringLiteral("2")}, 0, "row", 2},
        {{QStringLiteral("next")}, 0, "row", 3},
        {{QStringLiteral("late-night"), QStringLiteral("on")}, 0, "lateNight", true},
        {{QStringLiteral("backlight"), QStringLiteral("2")}, 0, "backlight", 2},
        {{QStringLiteral("tape"), QStringLiteral("next")}, 0, "tapePos", 3},
        {{QStringLiteral("state")}, 0, "stopCount", 10},
        {{QStringLiteral("backlight"), QStringLiteral("7")},
         1,
         "error",
         QStringLiteral("\"mode\" must be 0, 1 or 2")},
        {{QStringLiteral("route"), QStringLiteral("99"), QStringLiteral("1")},
         1,
         "error",
         QString::fromStdString("指定した系統のデータがありません...\r\n"
                                + f.folder.dir.file("99.hy3"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Finished run = control(c.args, f.path);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        ASSERT_TRUE(run.out.endsWith('\n'));
        // The message for the missing route holds a line break of its own, which has to stay
        // escaped within the JSON.
        EXPECT_EQ(run.out.count('\n'), 1);
        EXPECT_EQ(QJsonDocument::fromJson(run.out).object().value(QLatin1String(c.key)), c.value);
    }
    // Even the refused route came back as a reply only; a message box would wait for someone at
    // the board.
    EXPECT_TRUE(f.s.msgBox.shown.empty());
}

TEST_F(FbtoolControl, AWrongUseIsAUsageErrorAndSendsNothing)
{
    const QStringList wrong[] = {
        {},
        {QStringLiteral("fly")},
        {QStringLiteral("next"), QStringLiteral("2")},
        {QStringLiteral("route")},
        {QStringLiteral("route"), QStringLiteral("12"), QStringLiteral("one")},
        {QStringLiteral("clear"), QStringLiteral("yes")},
        {QStringLiteral("backlight"), QStringLiteral("high")},
        {QStringLiteral("tape"), QStringLiteral("up")},
    };
    for (const QStringList &args : wrong) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const Finished run = control(args, f.path);
        // A wrong use is told apart from a refused command, which exits with 1.
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains("usage:"));
        // A script reading the output must not take the usage text for a reply.
        EXPECT_EQ(run.out, QByteArray());
    }
    for (const char *timeout : {"0", "soon"}) {
        SCOPED_TRACE(timeout);
        const Finished run = control(
            {QStringLiteral("--timeout"), QLatin1String(timeout), QStringLiteral("state")}, f.path);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains("--timeout must be a number of seconds"));
    }
    EXPECT_EQ(f.channel.Server().Clients(), 0u);

    const QString missing = QString::fromStdString(f.socketDir.file("none.sock"));
    // The arguments are right this time, so it is a failure with status 1, not a usage error.
    const Finished run = control({QStringLiteral("state")}, missing);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(missing.toUtf8() + ": no such socket")) << run.err.toStdString();
}

TEST_F(FbtoolControl, GivesUpWhenNoReplyComesInItsTime)
{
    // A listener that takes the request and never answers.
    QLocalServer silent;
    const QString path = QString::fromStdString(f.socketDir.file("silent.sock"));
    // The system completes a connection to a listening socket before it is accepted, so fbtool can
    // connect and send although no events run here for it.
    ASSERT_TRUE(silent.listen(path));
    const Finished run = control(
        {QStringLiteral("--timeout"), QStringLiteral("0.2"), QStringLiteral("next")}, path);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "fbtool control: no reply within 0.2 s\n");
    EXPECT_EQ(run.out, QByteArray());
    ASSERT_TRUE(silent.hasPendingConnections());
    QLocalSocket *taken = silent.nextPendingConnection();
    // The request waited in the socket all along; it shows that fbtool did send it and gave up on
    // the reply, not on the connection.
    EXPECT_TRUE(SpinUntil([&] { return taken->canReadLine(); }));
    EXPECT_EQ(taken->readLine(), QByteArray("{\"cmd\":\"next\"}\n"));
}

TEST_F(FbtoolControl, WatchPrintsEachStopEvent)
{
    QProcess watch;
    watch.start(
        QStringLiteral(FBTOOL_PATH),
        {QStringLiteral("control"), QStringLiteral("--socket"), f.path, QStringLiteral("watch")});
    // An event sent before the subscription would be lost, so the board is moved only once the
    // server counts the subscriber.
    ASSERT_TRUE(SpinUntil([&] { return f.channel.Server().Subscribers() == 1; }));
    f.s.typeRoute("12", "5");
    f.s.panel().Command2[1]->click();
    std::vector<int> rows;
    // Lines are gathered over several rounds, since the two events may arrive together or apart.
    SpinUntil([&] {
        while (watch.canReadLine())
            rows.push_back(QJsonDocument::fromJson(watch.readLine())
                               .object()
                               .value(QStringLiteral("row"))
                               .toInt());
        return rows.size() >= 2;
    });
    // One event for the typed route at section 5 and one for the step to 6.
    EXPECT_EQ(rows, (std::vector<int> {5, 6}));
    // Watching has no end of its own here, so the process is stopped by force.
    watch.kill();
    watch.waitForFinished();
}

} // namespace
} // namespace fb::test
