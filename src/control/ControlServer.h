#pragma once

#include "control/BoardState.h"
#include "control/ControlListener.h"
#include "control/StateText.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <vector>

namespace fb {

class ControlConnection;
class ControlService;

// The control channel's listening socket: a local socket that only this user can open, its
// clients, and the stop events sent to those that subscribed.
class ControlServer : public QObject, public ControlListener
{
    Q_OBJECT
public:
    explicit ControlServer(ControlService &service, QObject *parent = nullptr);
    ~ControlServer() override;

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

    ControlService &m_service;
    QLocalServer m_server;
    StateText m_stateText;
    std::vector<ControlConnection *> m_clients;
};

} // namespace fb
