// The control channel's state round trip against a plain local socket echo, measured turn about
// in the same run: the part of the channel's latency that is its own. And the board's resident
// memory across a load of many clients, some of them sending garbage.
#include "control/ResidentMemory.h"
#include "remote/ChannelFixture.h"
#include "remote/LoadProcess.h"
#include "support/BenchReport.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The benchmark runs a few times while it settles on its count; the last run's figure goes
// into the table, once.
struct LastFigure
{
    std::string figure;
    ~LastFigure()
    {
        if (!figure.empty())
            fb::bench::ReportFigure("control state round trip", figure, "<= 3x echo");
    }
} lastFigure;

// Echoes every line back, as cheaply as a local socket server can.
class EchoServer
{
public:
    explicit EchoServer(const QString &path)
    {
        QLocalServer::removeServer(path);
        m_server.listen(path);
        QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
            QLocalSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QLocalSocket::readyRead,
                             [socket] { socket->write(socket->readAll()); });
        });
    }

private:
    QLocalServer m_server;
};

// One request and its reply, the server working in this thread meanwhile.
Clock::duration roundTrip(QLocalSocket &client, const QByteArray &request)
{
    const Clock::time_point start = Clock::now();
    client.write(request);
    while (!client.canReadLine())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    client.readLine();
    return Clock::now() - start;
}

void connectTo(QLocalSocket &client, const QString &path)
{
    client.connectToServer(path);
    while (client.state() != QLocalSocket::ConnectedState)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void stateRoundTrip(benchmark::State &state)
{
    fb::test::ChannelFixture f;
    f.s.typeRoute("12", "3");
    EchoServer echo(QString::fromStdString(f.socketDir.file("echo.sock")));
    QLocalSocket echoClient;
    QLocalSocket channelClient;
    connectTo(echoClient, QString::fromStdString(f.socketDir.file("echo.sock")));
    connectTo(channelClient, f.path);

    const QByteArray request = R"({"cmd":"state"})"
                               "\n";
    Clock::duration echoTotal {};
    Clock::duration stateTotal {};
    long long count = 0;
    for (auto _ : state) {
        echoTotal += roundTrip(echoClient, request);
        stateTotal += roundTrip(channelClient, request);
        ++count;
    }
    const double echoUs = std::chrono::duration<double, std::micro>(echoTotal).count() / count;
    const double stateUs = std::chrono::duration<double, std::micro>(stateTotal).count() / count;
    const double ratio = stateUs / echoUs;
    state.counters["echo_us"] = echoUs;
    state.counters["state_us"] = stateUs;
    state.counters["ratio"] = ratio;
    state.counters["state_per_s"] = 1e6 / stateUs;

    char figure[96];
    std::snprintf(figure, sizeof figure, "%.1f us = %.2fx echo, %.0f/s", stateUs, ratio,
                  1e6 / stateUs);
    lastFigure.figure = figure;
}
BENCHMARK(stateRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The growth of this process's resident memory while 20 clients send 500 requests each and 5
// more send garbage, once a smaller round has made what is made once (fonts, caches, pools).
// The load runs in a process of its own, so that only the board's memory counts.
void channelLoadMemory(benchmark::State &state)
{
    fb::test::ChannelFixture f;
    f.s.typeRoute("12", "1");
    auto settled = [&] {
        fb::test::SpinUntil([&] { return f.channel.Server().Clients() == 0; });
        // The connections that have gone are deleted from the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<double>(fb::bench::ResidentBytes());
    };
    fb::test::RunLoad(f.path, 2, 50, 1);
    double growth = 0;
    for (auto _ : state) {
        const double before = settled();
        const fb::test::LoadResult load = fb::test::RunLoad(f.path, 20, 500, 5);
        if (load.status != 0)
            state.SkipWithError(load.out.constData());
        growth = settled() - before;
    }
    state.counters["growth_MiB"] = growth / (1024 * 1024);
}
BENCHMARK(channelLoadMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

const fb::bench::HeadlineRegistration headlines {{
    {"channelLoadMemory", "control: memory growth, 20+5 clients", "<= 5 MiB", "growth_MiB", "MiB"},
}};

} // namespace
