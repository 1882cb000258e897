#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTimer>

#include <functional>
#include <string>

namespace fb::test {

// Runs the event loop, so that a server in this thread can work, until done(); false when ms
// pass first, which only bounds a test that fails.
inline bool SpinUntil(const std::function<bool()> &done, int ms = 20000)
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
        SpinUntil([this] { return socket.state() == QLocalSocket::ConnectedState; });
    }

    bool Connected() const { return socket.state() == QLocalSocket::ConnectedState; }
    void Send(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    // The next line the server sends, without its end; empty when none comes.
    QByteArray NextLine()
    {
        SpinUntil([this] { return received.contains('\n'); });
        const qsizetype end = received.indexOf('\n');
        if (end < 0)
            return {};
        const QByteArray line = received.left(end);
        received.remove(0, end + 1);
        return line;
    }
    QJsonObject NextObject() { return QJsonDocument::fromJson(NextLine()).object(); }
    // One request line and its reply.
    QJsonObject Request(const QByteArray &json)
    {
        Send(json + '\n');
        return NextObject();
    }
    // Whether the server closed the connection; what it sent before is in received.
    bool ClosedByServer()
    {
        const bool closed
            = SpinUntil([this] { return socket.state() == QLocalSocket::UnconnectedState; });
        received += socket.readAll();
        return closed;
    }
    // The lines that came before the reply to a state request sent now, one a line. Whatever
    // the server sent for what happened earlier is written before that reply, so nothing here
    // shows that nothing came, without waiting for a time.
    std::string LinesBeforeAReply()
    {
        Send(R"({"cmd":"state","id":"probe"})"
             "\n");
        std::string before;
        for (QByteArray line = NextLine(); !line.isEmpty(); line = NextLine()) {
            if (QJsonDocument::fromJson(line).object().value(QStringLiteral("id"))
                == QStringLiteral("probe"))
                return before;
            before += line.toStdString() + '\n';
        }
        return before + "(no reply to the probe)";
    }

    QLocalSocket socket;
    QByteArray received;
    bool reading = true;
};

} // namespace fb::test
