#pragma once

#include "remote/BoardState.h"
#include "remote/RemoteListener.h"
#include "remote/StateText.h"

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

class QLocalSocket;

namespace fb {

class RemoteConnection;
class RemoteService;

// The control channel's listening socket: a local socket that only this user can open, its
// clients, and the stop events sent to those that subscribed. It keeps listening: when the
// socket stops taking clients, it says so and listens again.
class RemoteServer : public QObject, public RemoteListener
{
    Q_OBJECT
public:
    // The most clients at once; the next one is told so and closed.
    static constexpr size_t MostClients = 256;
    // The user at the other end of an accepted socket's descriptor; none when unknown.
    using PeerUserOf = std::function<std::optional<uid_t>(qintptr socket)>;

    explicit RemoteServer(RemoteService &service, QObject *parent = nullptr);
    ~RemoteServer() override;

    // Listens at path; the reason, naming the path, when it cannot. A socket left behind by a
    // run that ended without closing it is replaced; one that answers belongs to a program
    // still running and is left alone, and so is anything at path that is not a socket. A
    // folder that other users may write into is refused, unless it has the sticky bit.
    QString Listen(const QString &path) override;
    QString Path() const override { return m_path; }
    // A stop event with state to every subscribed client.
    void Broadcast(const BoardState &state) override;
    size_t Clients() const override { return m_clients.size(); }
    size_t Subscribers() const override;

    // What a test hands in instead of the system's answers and standard error.
    void SetPeerUserOf(PeerUserOf peerUserOf) { m_peerUserOf = std::move(peerUserOf); }
    void SetMostClients(size_t most) { m_mostClients = most; }
    void SetReport(std::function<void(const QString &)> report) { m_report = std::move(report); }

private:
    void acceptClients();
    // Why socket may not be a client; none when it may.
    std::optional<QString> refusal(QLocalSocket &socket) const;
    void refuse(QLocalSocket *socket, const QString &why);
    // Listens again when the socket no longer takes clients.
    void keepListening();
    QString listenAt(const QString &path);

    RemoteService &m_service;
    QLocalServer m_server;
    StateText m_stateText;
    std::vector<RemoteConnection *> m_clients;
    QString m_path;
    QTimer m_watch;
    QString m_lastTrouble; // what was last reported, so that a lasting fault is told once
    PeerUserOf m_peerUserOf;
    size_t m_mostClients = MostClients;
    std::function<void(const QString &)> m_report;
};

} // namespace fb
