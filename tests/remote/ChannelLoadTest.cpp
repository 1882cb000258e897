// Many clients at once, some of them sending garbage, against the real windows.
#include "remote/ChannelFixture.h"
#include "remote/ResidentMemory.h"
#include "remote/TestClient.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's quarantine keeps freed blocks resident, which the memory bound below would
// count as growth; the other tests keep it.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
}
#endif

namespace fb::test {
namespace {

QImage picture(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs the load process against path while the channel works in this thread.
QByteArray load(const QString &path, int clients, int commands, int garbage, int &status)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(
        QStringLiteral(LOAD_CLIENTS_PATH),
        {path, QString::number(clients), QString::number(commands), QString::number(garbage)});
    SpinUntil([&] { return process.state() == QProcess::NotRunning; }, 600000);
    status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput().trimmed();
}

TEST(ChannelLoad, TwentyClientsAndFiveThatSendGarbage)
{
    ChannelFixture f;
    ASSERT_EQ(f.listenError, QString());
    f.s.typeRoute("12", "1");
    int status = -1;
    // Once round first, so that what is made once (fonts, caches, pools) is made.
    load(f.path, 2, 50, 1, status);
    ASSERT_EQ(status, 0);
    SpinUntil([&] { return f.channel.Server().Clients() == 0; });
    const size_t before = ResidentBytes();

    EXPECT_EQ(load(f.path, 20, 500, 5, status), "answered 10000 of 10000");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(SpinUntil([&] { return f.channel.Server().Clients() == 0; }))
        << "every connection closed";
    Spin(100);
    const size_t after = ResidentBytes();
    ASSERT_GT(before, 0u);
    EXPECT_LE(after, before + 5 * 1024 * 1024) << "before " << before << ", after " << after;
    std::printf("resident memory: %.1f MB before the load, %.1f MB after\n", before / 1048576.0,
                after / 1048576.0);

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
