#pragma once

#include "control/ControlService.h"
#include "control/LineSplitter.h"

#include <QObject>

class QJsonValue;
class QLocalSocket;

namespace fb {

// One client of the control channel. Its requests are read and answered one at a time, in
// order; while one waits for its turn nothing more is read, so a client that floods is held
// back by its own socket.
class ControlConnection : public QObject
{
    Q_OBJECT
public:
    // Takes socket over.
    ControlConnection(QLocalSocket *socket, ControlService &service, QObject *parent = nullptr);

    bool Subscribed() const { return m_subscribed; }
    // Sends one line; a client that leaves too much unread is dropped.
    void Send(const QByteArray &line);

signals:
    // The client has gone and everything it sent has been answered.
    void finished();

private:
    void readRequests();
    void handle(const QByteArray &line);
    void answer(const QJsonValue &id, const ControlOutcome &outcome);
    void finishWhenIdle();

    QLocalSocket *m_socket;
    ControlService &m_service;
    LineSplitter m_lines;
    bool m_waiting = false; // a request of this client is queued or running
    bool m_subscribed = false;
    bool m_gone = false;
    bool m_finished = false;
};

} // namespace fb
