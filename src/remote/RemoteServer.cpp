#include "RemoteServer.h"

#include "remote/PeerUser.h"
#include "remote/RemoteConnection.h"
#include "remote/RemoteProtocol.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include <sys/resource.h>
#include <unistd.h>

namespace fb {

namespace {

// How long a socket found at the path has to answer before it counts as left behind.
constexpr int ProbeMs = 1000;
// How often the socket is looked at to see that it still takes clients.
constexpr int WatchMs = 1000;

// Descriptors kept free for the program itself (its fonts, files, sounds) however many clients
// come: a client that would take one of them is refused, so that accept() never runs out, which
// would close the listening socket.
constexpr size_t ReservedFiles = 32;

// Every client holds a descriptor: the soft limit goes up to the hard one, so that the clients
// run out long before the descriptors do.
void raiseOpenFileLimit()
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

size_t openFileLimit()
{
    rlimit limit {};
    return ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        ? static_cast<size_t>(limit.rlim_cur)
        : SIZE_MAX;
}

size_t openFiles()
{
    std::error_code error;
    size_t open = 0;
    for (std::filesystem::directory_iterator fd("/proc/self/fd", error), end; !error && fd != end;
         fd.increment(error))
        ++open;
    return open;
}

// Why the socket stopped taking clients, in plain words where the reason is known: the usual one
// is that every descriptor the process may open is in use, which Qt reports by number only.
QString whyStopped(const QLocalServer &server)
{
    const size_t limit = openFileLimit();
    if (openFiles() + 2 >= limit)
        return QStringLiteral("all %1 files it may open are open").arg(limit);
    return server.errorString().isEmpty() ? QStringLiteral("it was closed") : server.errorString();
}

void toStandardError(const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(text));
}

} // namespace

RemoteServer::RemoteServer(RemoteService &service, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_server(this)
    , m_peerUserOf([](qintptr socket) { return PeerUser(static_cast<int>(socket)); })
    , m_report(toStandardError)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // Room for many clients that connect at once.
    m_server.setMaxPendingConnections(128);
    connect(&m_server, &QLocalServer::newConnection, this, &RemoteServer::acceptClients);
    m_watch.setInterval(WatchMs);
    connect(&m_watch, &QTimer::timeout, this, &RemoteServer::keepListening);
}

RemoteServer::~RemoteServer()
{
    // The clients go first: they refer to the service, which may go right after this.
    for (RemoteConnection *client : m_clients)
        delete client;
    m_server.close();
}

QString RemoteServer::Listen(const QString &given)
{
    // A bare name would be taken as a name in the system's temporary folder.
    const QString path = QFileInfo(given).absoluteFilePath();
    if (const std::optional<std::string> unsafe
        = UnsafeSocketFolder(QFileInfo(path).absolutePath().toStdString(), ::geteuid()))
        return QString::fromStdString(*unsafe);
    raiseOpenFileLimit();
    const QString error = listenAt(path);
    if (error.isEmpty()) {
        m_path = path;
        m_watch.start();
    }
    return error;
}

QString RemoteServer::listenAt(const QString &path)
{
    std::error_code error;
    const std::filesystem::path file(path.toStdString());
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_socket(status))
            return QStringLiteral("%1 exists and is not a socket").arg(path);
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(ProbeMs)) {
            probe.abort();
            return QStringLiteral("another program is already listening on %1").arg(path);
        }
        QLocalServer::removeServer(path);
    }
    if (!m_server.listen(path))
        return QStringLiteral("cannot listen on %1: %2").arg(path, m_server.errorString());
    return {};
}

void RemoteServer::keepListening()
{
    if (m_server.isListening() && QFileInfo::exists(m_path))
        return;
    if (m_lastTrouble.isEmpty()) {
        const QString why = m_server.isListening() ? QStringLiteral("the socket file was removed")
                                                   : whyStopped(m_server);
        m_report(QStringLiteral("the control channel stopped listening on %1 (%2); listening "
                                "again")
                     .arg(m_path, why));
    }
    m_server.close();
    const QString error = listenAt(m_path);
    if (error.isEmpty()) {
        m_report(QStringLiteral("the control channel listens again on %1").arg(m_path));
        m_lastTrouble.clear();
    } else if (error != m_lastTrouble) {
        m_report(error + QStringLiteral("; trying again"));
        m_lastTrouble = error;
    }
}

void RemoteServer::Broadcast(const BoardState &state)
{
    QByteArray event;
    for (RemoteConnection *client : m_clients) {
        if (!client->Subscribed())
            continue;
        if (event.isEmpty())
            event = RemoteProtocol::StopEvent(m_stateText.For(state));
        client->Send(event);
    }
}

size_t RemoteServer::Subscribers() const
{
    return static_cast<size_t>(std::count_if(m_clients.begin(), m_clients.end(),
                                             [](const auto *c) { return c->Subscribed(); }));
}

void RemoteServer::acceptClients()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        if (const std::optional<QString> why = refusal(*socket)) {
            refuse(socket, *why);
            continue;
        }
        auto *client = new RemoteConnection(socket, m_service, m_stateText, this);
        m_clients.push_back(client);
        connect(client, &RemoteConnection::finished, this, [this, client] {
            m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client),
                            m_clients.end());
        });
    }
}

std::optional<QString> RemoteServer::refusal(QLocalSocket &socket) const
{
    const std::optional<uid_t> peer = m_peerUserOf(socket.socketDescriptor());
    if (!peer || *peer != ::geteuid())
        return QStringLiteral("refused: the client does not run as the user of this fareboard");
    if (m_clients.size() >= m_mostClients)
        return QStringLiteral("refused: %1 clients are connected, the most at once")
            .arg(m_mostClients);
    if (openFiles() + ReservedFiles > openFileLimit())
        return QStringLiteral("refused: fareboard may open no more files");
    return std::nullopt;
}

void RemoteServer::refuse(QLocalSocket *socket, const QString &why)
{
    // A line this short goes into the socket's buffer at once, and stays readable once closed.
    socket->write(RemoteProtocol::ErrorReply(QJsonValue::Undefined, why));
    socket->flush();
    socket->abort();
    socket->deleteLater();
}

} // namespace fb
