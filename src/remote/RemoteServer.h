#pragma once

#include "remote/BoardState.h"
#include "remote/RemoteListener.h"
#include "remote/StateText.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <vector>

namespace fb {

class RemoteConnection;
class RemoteService;

// The control channel's listening socket: a local socket that only this user can open, its
// clients, and the stop events sent to those that subscribed.
class RemoteServer : public QObject, public RemoteListener
{
    Q_OBJECT
public:
    explicit RemoteServer(RemoteService &service, QObject *parent = nullptr);
    ~RemoteServer() override;

    // Listens at path; the reason, naming the path, when it cannot. A socket left behind by a
    // run that ended without closing it is replaced; one that answers belongs to a program
    // still running and is left alone, and so is anything at path that is not a socket.
    QString Listen(const QString &path) override;
    QString Path() const override { return m_server.fullServerName(); }
    // A stop event with state to every subscribed client.
    void Broadcast(const BoardState &state) override;
    size_t Clients() const override { return m_clients.size(); }
    size_t Subscribers() const override;

private:
    void acceptClients();

    RemoteService &m_service;
    QLocalServer m_server;
    StateText m_stateText;
    std::vector<RemoteConnection *> m_clients;
};

} // namespace fb
