#include "RemoteServer.h"

#include "remote/RemoteConnection.h"
#include "remote/RemoteProtocol.h"

#include <QFileInfo>
#include <QLocalSocket>

#include <algorithm>
#include <filesystem>

namespace fb {

namespace {

// How long a socket found at the path has to answer before it counts as left behind.
constexpr int ProbeMs = 1000;

} // namespace

RemoteServer::RemoteServer(RemoteService &service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // Room for many clients that connect at once.
    m_server.setMaxPendingConnections(128);
    connect(&m_server, &QLocalServer::newConnection, this, &RemoteServer::acceptClients);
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
        auto *client = new RemoteConnection(socket, m_service, m_stateText, this);
        m_clients.push_back(client);
        connect(client, &RemoteConnection::finished, this, [this, client] {
            m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client),
                            m_clients.end());
        });
    }
}

} // namespace fb
