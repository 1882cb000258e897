#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTimer>

#include <functional>

namespace fb::test {

// Runs the event loop, so that a server in this thread can work, until done() or ms have passed;
// false on the time-out.
inline bool SpinUntil(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer wake;
    wake.start(2);
    while (!done()) {
        if (elapsed.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Lets the event loop run for ms, whatever happens.
inline void Spin(int ms)
{
    SpinUntil([] { return false; }, ms);
}

// A client of the control channel in the test's own thread. It takes in whatever arrives, as a
// client in a process of its own would, unless told to stop reading.
class TestClient
{
public:
    explicit TestClient(const QString &path)
    {
        QObject::connect(&socket, &QLocalSocket::readyRead, [this] {
            if (reading)
                received += socket.readAll();
        });
        socket.connectToServer(path);
        SpinUntil([this] { return socket.state() == QLocalSocket::ConnectedState; }, 2000);
    }

    bool Connected() const { return socket.state() == QLocalSocket::ConnectedState; }
    void Send(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    // The next line the server sends, without its end; empty when none came in time.
    QByteArray NextLine(int ms = 5000)
    {
        SpinUntil([this] { return received.contains('\n'); }, ms);
        const qsizetype end = received.indexOf('\n');
        if (end < 0)
            return {};
        const QByteArray line = received.left(end);
        received.remove(0, end + 1);
        return line;
    }
    QJsonObject NextObject(int ms = 5000) { return QJsonDocument::fromJson(NextLine(ms)).object(); }
    // One request line and its reply.
    QJsonObject Request(const QByteArray &json)
    {
        Send(json + '\n');
        return NextObject();
    }
    // Whether the server closed the connection within ms.
    bool ClosedByServer(int ms = 5000)
    {
        return SpinUntil([this] { return socket.state() == QLocalSocket::UnconnectedState; }, ms);
    }

    QLocalSocket socket;
    QByteArray received;
    bool reading = true;
};

} // namespace fb::test
