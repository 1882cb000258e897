// Many clients at once, some of them sending garbage, against the real windows.
#include "remote/ChannelFixture.h"
#include "remote/LoadProcess.h"
#include "remote/TestClient.h"

#include <gtest/gtest.h>

namespace fb::test {
namespace {

QImage picture(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What Qt says about the sockets while the load runs: a user would see it on standard error.
QStringList socketWarnings;

void keepSocketWarnings(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text.contains(QLatin1String("Socket")))
        socketWarnings.append(text);
}

TEST(ChannelLoad, TwentyClientsAndFiveThatSendGarbage)
{
    ChannelFixture f;
    ASSERT_EQ(f.listenError, QString());
    f.s.typeRoute("12", "1");
    // Every refresh lets events run, as the real waiter does: the other clients are read and
    // leave in the middle of a command.
    f.s.waiter.onEventsRun = [] { QCoreApplication::processEvents(); };

    const QtMessageHandler before = qInstallMessageHandler(keepSocketWarnings);
    const LoadResult load = RunLoad(f.path, 20, 500, 5);
    const QByteArrayList lines = load.out.split('\n');
    ASSERT_EQ(lines.size(), 2) << load.out.toStdString();
    EXPECT_EQ(lines[0], "answered 10000 of 10000") << "every client answered, none starved";
    EXPECT_TRUE(lines[1].startsWith("garbage: ") && lines[1].endsWith(" refused, 0 taken")
                && !lines[1].startsWith("garbage: 0 "))
        << lines[1].toStdString();
    EXPECT_EQ(load.status, 0);
    EXPECT_TRUE(SpinUntil([&] { return f.channel.Server().Clients() == 0; }))
        << "every connection closed";
    qInstallMessageHandler(before);
    EXPECT_EQ(socketWarnings, QStringList()) << "nothing read from a socket that has closed";

    // The state the channel reports is the board that shows: the same steps on a second system
    // draw the same pixels.
    TestClient client(f.path);
    const QJsonObject state = client.Request(R"({"cmd":"state"})");
    const int row = state.value(QStringLiteral("row")).toInt();
    ASSERT_GE(row, 1);
    RoutedSession hand(f.folder);
    hand.typeRoute("12", "1");
    for (int r = 1; r < row; ++r)
        hand.panel().Command2[1]->click();
    EXPECT_EQ(picture(f.s.board()), picture(hand.board()));
    PanelQueue idle(hand.panel());
    const PanelRemote reader({hand.panel(), hand.board(), hand.session->Route(),
                              hand.session->Fares(), hand.session->TapeModule(),
                              hand.session->Messages(), idle});
    QJsonObject expected = RemoteProtocol::StateObject(reader.State());
    expected.insert(QStringLiteral("ok"), true);
    EXPECT_EQ(state, expected);
    EXPECT_TRUE(f.s.msgBox.shown.empty());
}

} // namespace
} // namespace fb::test
