// The channel's socket: who may open it, what is found at its path, and clients that misbehave.
#include "remote/ChannelFixture.h"
#include "remote/RecordingService.h"
#include "remote/TestClient.h"

#include "remote/RemoteConnection.h"
#include "remote/RemoteServer.h"
#include "remote/RemoteService.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace fb::test {
namespace {

namespace fs = std::filesystem;

// Answers every command at once with an empty state.
class IdleService : public RemoteService
{
public:
    // The job is finished before Submit returns, so a request to this service does not wait behind
    // another.
    void Submit(RemoteJob job) override { job.done({std::nullopt, std::nullopt, BoardState {}}); }
    BoardState State() const override { return {}; }
};

// A socket file as a crashed run leaves it: bound, then closed without being removed.
void leaveStaleSocket(const std::string &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // An ASSERT in a helper leaves only the helper; the calling test runs on with the failure
    // recorded.
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The address was zeroed and the copy stops one byte short, so the path stays terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    // Binding creates the socket file, and closing the descriptor does not remove it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(fs::is_socket(path));
}

bool answersState(const QString &path)
{
    TestClient client(path);
    // A missing key gives an undefined value, which is not equal to true, so an empty reply counts
    // as no answer.
    return client.Request(R"({"cmd":"state"})").value(QStringLiteral("ok")) == true;
}

// Servers are locals of the tests, so they are gone before the service they refer to and the
// folder they listen in.
class ChannelSocket : public ::testing::Test
{
protected:
    TempDir dir;
    IdleService service;
    QString path = QString::fromStdString(dir.file("fareboard.sock"));
};

TEST_F(ChannelSocket, OnlyItsOwnerMayOpenIt)
{
    RemoteServer server(service);
    ASSERT_EQ(server.Listen(path), QString());
    const fs::file_status status = fs::status(path.toStdString());
    EXPECT_TRUE(fs::is_socket(status));
    // Masks out the owner's bits: what remains must be empty, whatever the owner may do.
    EXPECT_EQ(status.permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    EXPECT_TRUE(answersState(path));
}

TEST_F(ChannelSocket, ASocketLeftBehindIsReplacedALiveOneIsNot)
{
    leaveStaleSocket(path.toStdString());
    RemoteServer first(service);
    EXPECT_EQ(first.Listen(path), QString());
    EXPECT_TRUE(answersState(path));

    RemoteServer second(service);
    // Both servers are alive here, so the path is answered by the first and the second must report
    // it, not replace the file.
    EXPECT_EQ(second.Listen(path),
              QStringLiteral("another program is already listening on ") + path);
    EXPECT_TRUE(answersState(path)) << "the first one goes on";
}

TEST_F(ChannelSocket, WhatIsNoSocketIsLeftAlone)
{
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the server looks at it.
    std::ofstream(path.toStdString()) << "notes";
    RemoteServer server(service);
    EXPECT_EQ(server.Listen(path), path + QStringLiteral(" exists and is not a socket"));
    std::ifstream in(path.toStdString());
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "notes");

    // The same server object may be asked to listen again after a refusal.
    EXPECT_TRUE(server.Listen(QString::fromStdString(dir.file("no/such/folder.sock")))
                    .startsWith(QStringLiteral("cannot listen on ")));
}

TEST_F(ChannelSocket, ABareNameListensInTheWorkingFolder)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.path().string()));
    RemoteServer server(service);
    const QString error = server.Listen(QStringLiteral("here.sock"));
    // The working folder belongs to the whole process, so it is put back before the checks and the
    // result is kept in a variable until then.
    QDir::setCurrent(before);
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(fs::is_socket(dir.file("here.sock")));
    EXPECT_TRUE(answersState(QString::fromStdString(dir.file("here.sock"))));
}

TEST_F(ChannelSocket, AFolderOthersMayWriteIntoIsRefusedUnlessSticky)
{
    RemoteServer server(service);
    // With full permissions and no sticky bit, another user could delete or rename the socket file
    // and put their own there.
    fs::permissions(dir.path(), fs::perms::all, fs::perm_options::replace);
    EXPECT_TRUE(server.Listen(path).startsWith(QStringLiteral("other users may write into the "
                                                              "folder ")));
    EXPECT_FALSE(fs::exists(path.toStdString()));
    // The sticky bit, as on /tmp, lets only the owner of a file or of the folder remove or rename
    // an entry, so the same write permissions are accepted now.
    fs::permissions(dir.path(), fs::perms::all | fs::perms::sticky_bit, fs::perm_options::replace);
    EXPECT_EQ(server.Listen(path), QString());
    EXPECT_TRUE(answersState(path));
}

TEST_F(ChannelSocket, AClientOfAnotherUserIsRefused)
{
    RemoteServer server(service);
    std::vector<qintptr> asked;
    // Replaces the lookup of the peer's user, as the test cannot connect as somebody else. One
    // more than the effective user id is sure to differ from it.
    server.SetPeerUserOf([&](qintptr socket) -> std::optional<uid_t> {
        asked.push_back(socket);
        return ::geteuid() + 1;
    });
    ASSERT_EQ(server.Listen(path), QString());
    TestClient stranger(path);
    EXPECT_TRUE(stranger.ClosedByServer());
    EXPECT_EQ(QJsonDocument::fromJson(stranger.received).object(),
              (QJsonObject {{QStringLiteral("ok"), false},
                            {QStringLiteral("error"),
                             QStringLiteral("refused: the client does not run as the user of "
                                            "this fareboard")}}));
    // One connection, one question: the refusal rests on a single lookup.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_GE(asked[0], 0) << "asked about the accepted socket itself";
    EXPECT_EQ(server.Clients(), 0u);
}

TEST_F(ChannelSocket, PastTheMostClientsTheNextIsToldSoAndClosed)
{
    RemoteServer server(service);
    server.SetMostClients(2);
    ASSERT_EQ(server.Listen(path), QString());
    // Held by pointer so that it can leave in the middle of the test.
    auto first = std::make_unique<TestClient>(path);
    TestClient second(path);
    // Both must be counted before the third connects, or the third might be let in.
    ASSERT_TRUE(SpinUntil([&] { return server.Clients() == 2; }));
    TestClient third(path);
    EXPECT_TRUE(third.ClosedByServer());
    // The raw bytes are compared, line end included. QJsonObject keeps its keys sorted, which puts
    // "error" before "ok".
    EXPECT_EQ(third.received,
              QByteArray("{\"error\":\"refused: 2 clients are connected, the "
                         "most at once\",\"ok\":false}\n"));
    EXPECT_EQ(second.Request(R"({"cmd":"state","id":2})").value(QStringLiteral("id")), 2);

    first.reset();
    // The server learns of the departure only when events run; connecting sooner could meet the
    // old count and be refused.
    ASSERT_TRUE(SpinUntil([&] { return server.Clients() == 1; }));
    EXPECT_TRUE(answersState(path)) << "room again once one has left";
}

TEST_F(ChannelSocket, ItListensAgainWhenItsSocketStopsOrItsFileGoes)
{
    RemoteServer server(service);
    QStringList said;
    server.SetReport([&](const QString &text) { said << text; });
    ASSERT_EQ(server.Listen(path), QString());
    // Closed under it, as the local server closes itself when an accept fails.
    server.findChild<QLocalServer *>()->close();
    // No events have run since the close, so the server has had no chance to listen again and the
    // file must be gone.
    ASSERT_FALSE(fs::exists(path.toStdString()));
    EXPECT_TRUE(SpinUntil([&] { return fs::is_socket(path.toStdString()); }));
    EXPECT_TRUE(answersState(path));
    // The listening socket itself stays open here, but without its file no client can find it.
    fs::remove(path.toStdString());
    EXPECT_TRUE(SpinUntil([&] { return fs::is_socket(path.toStdString()); }));
    EXPECT_TRUE(answersState(path));
    // Two losses, two recoveries, in order, with the cause of each loss in brackets. An extra
    // report from a repeated attempt would fail this too.
    EXPECT_EQ(said,
              QStringList({QStringLiteral("the control channel stopped listening on %1 (it was "
                                          "closed); listening again")
                               .arg(path),
                           QStringLiteral("the control channel listens again on %1").arg(path),
                           QStringLiteral("the control channel stopped listening on %1 (the "
                                          "socket file was removed); listening again")
                               .arg(path),
                           QStringLiteral("the control channel listens again on %1").arg(path)}));
}

TEST_F(ChannelSocket, ClosingRemovesIt)
{
    {
        RemoteServer server(service);
        ASSERT_EQ(server.Listen(path), QString());
    }
    // The server's destructor ran at the end of the block above, with no explicit close.
    EXPECT_FALSE(fs::exists(path.toStdString()));
}

// These tests use the channel on a real session, so a bad request that slipped through would show
// on the board or in a message box.
class BadClients : public ::testing::Test
{
protected:
    ChannelFixture f;
};

TEST_F(BadClients, BadRequestsGetErrorsInOrderAndTheConnectionGoesOn)
{
    TestClient client(f.path);
    // Sent in one piece, so the server has to split the lines itself. The empty line gets no
    // reply, the last one ends in a carriage return as well, and the deep nesting must end as a
    // parse error, not exhaust the stack.
    client.Send("garbage\n"
                "\n"
                "[1]\n"
                "{\"cmd\":\"\xff\"}\n"
                "{\"cmd\":\"fly\",\"id\":1}\n"
                "{\"cmd\":\"route\",\"route\":12,\"id\":2}\n"
                "{\"cmd\":\"backlight\",\"mode\":\"2\",\"id\":3}\n"
                + QByteArray(30000, '[')
                + "\n"
                  "{\"cmd\":\"state\",\"id\":4}\r\n");
    // Seven errors for nine lines: the blank line is skipped and the last is a good request.
    // Replies carry no line number, so their order is what ties them to the requests.
    const char *errors[] = {"malformed JSON",    "a request must be a JSON object",
                            "malformed JSON",    "unknown command",
                            "\"route\" must be", "\"mode\" must be",
                            "malformed JSON"};
    for (const char *error : errors) {
        const QJsonObject reply = client.NextObject();
        EXPECT_EQ(reply.value(QStringLiteral("ok")), false) << error;
        // Only the beginning is compared, as a message may go on with details.
        EXPECT_TRUE(
            reply.value(QStringLiteral("error")).toString().startsWith(QLatin1String(error)))
            << error;
    }
    const QJsonObject state = client.NextObject();
    EXPECT_EQ(state.value(QStringLiteral("ok")), true);
    EXPECT_EQ(state.value(QStringLiteral("id")), 4);
    EXPECT_TRUE(f.s.msgBox.shown.empty());
}

TEST_F(BadClients, ALinePastTheLimitClosesItsConnectionOnly)
{
    TestClient bystander(f.path);
    // Subscribed so that a change of the board caused by the long lines would reach it as an
    // event.
    ASSERT_EQ(bystander.Request(R"({"cmd":"subscribe"})").value(QStringLiteral("ok")), true);

    // A line of exactly the limit is still a request.
    QByteArray full = R"({"cmd":"state","id":"full","pad":")";
    // The text so far takes 34 bytes and the closing quote and brace 2, so with a limit of 65536
    // the padding is 65500 spaces.
    full += QByteArray(MaxRequestLine - full.size() - 2, ' ') + "\"}";
    ASSERT_EQ(full.size(), MaxRequestLine);
    TestClient atLimit(f.path);
    EXPECT_EQ(atLimit.Request(full).value(QStringLiteral("id")), QStringLiteral("full"));

    TestClient oneByteMore(f.path);
    // The extra space after the brace leaves the JSON valid, so length alone can be the reason for
    // the refusal. The command behind it must not run.
    oneByteMore.Send(QByteArray(full).insert(1, ' ') + "\n{\"cmd\":\"next\"}\n");
    EXPECT_EQ(oneByteMore.NextObject().value(QStringLiteral("error")),
              QStringLiteral("a request line is longer than 65536 bytes"));
    EXPECT_TRUE(oneByteMore.ClosedByServer());
    EXPECT_EQ(oneByteMore.received, QByteArray()) << "nothing after the long line ran";

    // One that goes on writing without a line end: cut off, whether its reply comes or not.
    TestClient endless(f.path);
    // Ten times the limit without a line end: the server must cut it off by what has piled up, as
    // no complete line will come.
    endless.Send(QByteArray(10 * MaxRequestLine, 'x'));
    EXPECT_TRUE(endless.ClosedByServer());
    // The bystander and the client at the limit remain; both clients that went over are gone.
    EXPECT_TRUE(SpinUntil([&] { return f.channel.Server().Clients() == 2; }));
    EXPECT_EQ(bystander.LinesBeforeAReply(), "") << "no event came of it";
}

TEST_F(BadClients, OneThatLeavesMidLineIsForgotten)
{
    {
        TestClient leaver(f.path);
        // Written at once, so the reply shows that the server has the half line too.
        leaver.Send(R"({"cmd":"state","id":1})"
                    "\n"
                    R"({"cmd":"route","route":"12","sec)");
        // The reply is taken first, so the half line is already in the server's buffer when the
        // connection breaks.
        ASSERT_EQ(leaver.NextObject().value(QStringLiteral("id")), 1);
        leaver.socket.abort();
    }
    EXPECT_TRUE(SpinUntil([&] { return f.channel.Server().Clients() == 0; }));
    // The unfinished route command was dropped, not run as far as it had come.
    EXPECT_EQ(f.s.session->Route().RouteNo, "");
    EXPECT_TRUE(answersState(f.path));
}

// A step lets events run in its refresh, as the real waiter does. The step of a client that
// leaves runs first; another client's step, held meanwhile, runs when the first has returned,
// still below the first client's reading; inside it the first client's end is seen. The
// connection that has gone must not be deleted there, under its own reading.
TEST_F(BadClients, OneThatLeavesWhileAnotherStepRunsBelowItIsDeletedOnlyAfterwards)
{
    f.s.typeRoute("12", "1");
    // A second server on the same panel, whose recorder lists the commands as they are submitted,
    // so the test can tell when one has arrived.
    RecordedServer recorded(f.channel.Panel());
    ASSERT_EQ(recorded.listenError, QString());
    RemoteServer &server = recorded.server;
    const QString &path = recorded.path;
    TestClient leaver(path);
    TestClient other(path);
    ASSERT_TRUE(SpinUntil([&] { return server.Clients() == 2; }));
    int refreshes = 0;
    // Called from inside a step's refresh, so what runs here is nested in the server's handling of
    // that step.
    f.s.waiter.onEventsRun = [&] {
        if (++refreshes == 1) {
            other.Send(R"({"cmd":"next","id":"other"})"
                       "\n");
            leaver.socket.abort();
            // Holds the first step open until the other client's command has been submitted too,
            // and so has to wait behind it.
            SpinUntil([&] { return recorded.recorder.wanted.size() == 2; });
        } else if (refreshes == 2) {
            // The second refresh belongs to the other client's step. Once the count drops to 1,
            // the server has seen the first client's end while that client's reading is still on
            // the stack.
            SpinUntil([&] { return server.Clients() == 1; });
            // The wait goes on a little, as a real one does.
            QCoreApplication::processEvents();
        }
    };
    leaver.Send(R"({"cmd":"next"})"
                "\n");
    const QJsonObject reply = other.NextObject();
    // The hook refers to locals of this test and must not run in later refreshes.
    f.s.waiter.onEventsRun = {};
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(reply.value(QStringLiteral("id")), QStringLiteral("other"));
    // Row 1 plus two steps: the step of the client that left was carried out as well.
    EXPECT_EQ(reply.value(QStringLiteral("row")), 3);
    EXPECT_EQ(server.Clients(), 1u);
    // Counts the connection objects, not the clients: a connection stops being counted as a client
    // before its object is deleted.
    EXPECT_TRUE(SpinUntil([&] {
        return server.findChildren<RemoteConnection *>(Qt::FindDirectChildrenOnly).size() == 1;
    })) << "the connection that has gone is deleted once it has unwound";
    EXPECT_TRUE(answersState(path));
}

// The channel closed in the middle of a route setting, while a step waits for its turn in the
// panel's queue: the step is dropped with it, and the panel goes on.
TEST(ChannelLifetime, ClosedWhileACommandWaitsItsCommandIsDropped)
{
    RouteFolder folder;
    TempDir socketDir;
    RoutedSession s(folder);
    // Held by pointer, as the test destroys the channel while a route setting is still running;
    // the fixture's channel lives as long as the test.
    auto channel
        = std::make_unique<RemoteChannel>(*s.session, [](RemoteService &service, QString &) {
              return std::make_unique<RemoteServer>(service);
          });
    const QString path = QString::fromStdString(socketDir.file("fareboard.sock"));
    ASSERT_EQ(channel->Listen(path), QString());
    TestClient client(path);
    s.waiter.onSleep = [&](int) {
        client.Send(R"({"cmd":"next"})"
                    "\n");
        // Waits until the step is in the panel's queue; closing earlier could lose the command on
        // the socket and prove nothing about the queue.
        SpinUntil([&] { return channel->Panel().Waiting() == 1; });
        channel.reset();
    };
    s.typeRoute("12", "3");
    EXPECT_EQ(channel, nullptr);
    // Section 3 is index 2; had the waiting step run, the index would be 3.
    EXPECT_EQ(s.session->Route().CurStop, 2) << "the step never ran";
    EXPECT_TRUE(client.ClosedByServer());
    EXPECT_EQ(client.received, QByteArray());
    // The window's own button still steps from index 2 to 3, so the dropped command has not left
    // the panel blocked.
    s.panel().Command2[1]->click();
    EXPECT_EQ(s.session->Route().CurStop, 3);
}

TEST_F(BadClients, AFloodDoesNotStarveTheOthers)
{
    f.s.typeRoute("12", "1");
    TestClient flooder(f.path);
    QByteArray flood;
    const int count = 2000;
    // Starts with "next" at the first stop, so each "back" has a stop to return to. The 2000
    // commands are 1000 pairs that cancel out, which brings the index back to 0.
    for (int i = 0; i < count; ++i)
        flood += i % 2 ? R"({"cmd":"back"})"
                         "\n"
                       : R"({"cmd":"next"})"
                         "\n";
    flooder.Send(flood);
    // The first reply shows that the flood is being worked on; without it the second client might
    // simply have come first.
    ASSERT_TRUE(SpinUntil([&] { return flooder.received.contains('\n'); })) << "the flood runs";

    TestClient other(f.path);
    EXPECT_EQ(other.Request(R"({"cmd":"state","id":"quick"})").value(QStringLiteral("id")),
              QStringLiteral("quick"));
    // Under 1000 of the 2000 replies may have come by now: the other client was served in between,
    // not after.
    EXPECT_LT(flooder.received.count('\n'), count / 2) << "answered before the flood ended";

    int answered = 0;
    // Ends at an empty line as well, so a missing reply shows in the count instead of looping for
    // good.
    while (answered < count && !flooder.NextLine().isEmpty())
        ++answered;
    EXPECT_EQ(answered, count);
    EXPECT_EQ(f.s.session->Route().CurStop, 0);
}

TEST_F(BadClients, ASubscriberThatNeverReadsIsDropped)
{
    f.s.typeRoute("12", "1");
    TestClient sleeper(f.path);
    ASSERT_EQ(sleeper.Request(R"({"cmd":"subscribe"})").value(QStringLiteral("ok")), true);
    sleeper.reading = false;
    // Qt would otherwise go on taking data into its own unlimited buffer; with one byte allowed,
    // the unread events pile up back to the server.
    sleeper.socket.setReadBufferSize(1);
    const BoardState state = f.channel.Panel().State();
    // Each round sends one state and lets events run, so that the server can write and notice the
    // backlog. The bound ends the test if it does not drop the client.
    for (int i = 0; i < 10000 && f.channel.Server().Clients() == 1; ++i) {
        f.channel.Server().Broadcast(state);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(SpinUntil([&] { return f.channel.Server().Clients() == 0; }));
    EXPECT_TRUE(answersState(f.path));
}

} // namespace
} // namespace fb::test
