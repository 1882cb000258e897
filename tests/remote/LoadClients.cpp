// Load for the control channel, from a process of its own so that its memory and threads do not
// count against the board's: clients that send next, back and state and wait for each answer,
// and clients that send garbage until those are done. Prints "answered N of M" and
// "garbage: E refused, T taken", and exits 0 when every well-formed request got its answer and
// no garbage line was taken.
#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocalSocket>

#include <atomic>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int WaitMs = 60000;

bool connectTo(QLocalSocket &socket, const QString &path)
{
    socket.connectToServer(path);
    return socket.waitForConnected(WaitMs);
}

std::optional<QByteArray> readLine(QLocalSocket &socket)
{
    while (!socket.canReadLine()) {
        if (socket.state() != QLocalSocket::ConnectedState || !socket.waitForReadyRead(WaitMs))
            return std::nullopt;
    }
    return socket.readLine();
}

// Sends count requests one after another and counts the answers that carry their id.
int wellFormed(const QString &path, int client, int count)
{
    QLocalSocket socket;
    if (!connectTo(socket, path))
        return 0;
    std::mt19937 random(static_cast<unsigned>(client));
    const char *const commands[] = {"next", "back", "state"};
    int answered = 0;
    for (int i = 0; i < count; ++i) {
        const QByteArray id = QByteArray::number(client) + '-' + QByteArray::number(i);
        const char *cmd = commands[random() % 3];
        socket.write("{\"cmd\":\"" + QByteArray(cmd) + "\",\"id\":\"" + id + "\"}\n");
        const std::optional<QByteArray> line = readLine(socket);
        if (!line)
            break;
        const QJsonObject reply = QJsonDocument::fromJson(*line).object();
        if (reply.value(QStringLiteral("id")).toString().toUtf8() == id
            && reply.contains(QStringLiteral("ok")))
            ++answered;
    }
    return answered;
}

struct GarbageReplies
{
    int refused = 0;
    int taken = 0;

    void count(const QByteArray &received)
    {
        for (const QByteArray &line : received.split('\n')) {
            const QJsonValue ok
                = QJsonDocument::fromJson(line).object().value(QStringLiteral("ok"));
            refused += ok == false;
            taken += ok == true;
        }
    }
};

// Malformed JSON, unknown commands, wrong types, raw bytes, over-long lines and connections
// dropped mid-line, again and again until stop; the replies they got are counted.
void garbage(const QString &path, int client, const std::atomic<bool> &stop,
             GarbageReplies &replies)
{
    std::mt19937 random(static_cast<unsigned>(1000 + client));
    const QByteArray lines[] = {
        "{\"cmd\":\n",
        "not json at all\n",
        "{\"cmd\":\"fly\"}\n",
        "{\"cmd\":\"route\",\"route\":12}\n",
        "{\"cmd\":\"backlight\",\"mode\":\"bright\"}\n",
        "[1,2,3]\n",
        "{\"cmd\":\"\xff\xfe\"}\n",
        QByteArray(70000, 'x') + '\n',
        QByteArray(20000, '[') + '\n',
    };
    while (!stop) {
        QLocalSocket socket;
        if (!connectTo(socket, path))
            return;
        QByteArray received;
        for (int n = 0; n < 50 && !stop && socket.state() == QLocalSocket::ConnectedState; ++n) {
            socket.write(lines[random() % std::size(lines)]);
            socket.waitForBytesWritten(100);
            received += socket.readAll();
        }
        // Gone in the middle of a line.
        socket.write("{\"cmd\":\"ne");
        socket.waitForBytesWritten(100);
        received += socket.readAll();
        socket.abort();
        replies.count(received);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The garbage clients are cut off again and again; Qt's remarks on that are no news.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SOCKET CLIENTS COMMANDS GARBAGE-CLIENTS\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int clients = std::stoi(argv[2]);
    const int commands = std::stoi(argv[3]);
    const int garbageClients = std::stoi(argv[4]);

    std::atomic<bool> stop {false};
    std::vector<GarbageReplies> replies(static_cast<size_t>(garbageClients));
    std::vector<std::thread> noise;
    for (int g = 0; g < garbageClients; ++g)
        noise.emplace_back([&, g] { garbage(path, g, stop, replies[static_cast<size_t>(g)]); });
    std::vector<int> answered(static_cast<size_t>(clients), 0);
    std::vector<std::thread> load;
    for (int c = 0; c < clients; ++c)
        load.emplace_back(
            [&, c] { answered[static_cast<size_t>(c)] = wellFormed(path, c, commands); });
    for (std::thread &t : load)
        t.join();
    stop = true;
    for (std::thread &t : noise)
        t.join();

    int total = 0;
    for (int a : answered)
        total += a;
    GarbageReplies all;
    for (const GarbageReplies &r : replies) {
        all.refused += r.refused;
        all.taken += r.taken;
    }
    std::printf("answered %d of %d\ngarbage: %d refused, %d taken\n", total, clients * commands,
                all.refused, all.taken);
    return total == clients * commands && all.taken == 0 ? 0 : 1;
}
