#pragma once

#include "remote/LineSplitter.h"
#include "remote/RemoteService.h"

#include <QObject>
#include <QTimer>

class QJsonValue;
class QLocalSocket;

namespace fb {

class StateText;

// One client of the control channel. Its requests are read and answered one at a time, in
// order; while one waits for its turn nothing more is read, so a client that floods is held
// back by its own socket.
class RemoteConnection : public QObject
{
    Q_OBJECT
public:
    // Takes socket over; replies with a state take its text from stateText.
    RemoteConnection(QLocalSocket *socket, RemoteService &service, StateText &stateText,
                     QObject *parent = nullptr);

    bool Subscribed() const { return m_subscribed; }
    // Sends one line; a client that leaves too much unread is dropped.
    void Send(const QByteArray &line);

signals:
    // The client has gone and everything it sent has been answered. The connection deletes
    // itself once none of its own calls is running.
    void finished();

private:
    class Frame;

    void readRequests();
    // Answers or submits one line; false for a blank one, which asks nothing.
    bool handle(const QByteArray &line);
    void answer(const QJsonValue &id, const RemoteOutcome &outcome);
    void closeAfterLongLine();
    // Tells the owner once the client has gone and nothing of it is left to run.
    void finishWhenIdle();

    QLocalSocket *m_socket;
    RemoteService &m_service;
    StateText &m_stateText;
    LineSplitter m_lines;
    QTimer m_nextRequest;
    bool m_waiting = false; // a request of this client is queued or running
    bool m_subscribed = false;
    bool m_closing = false; // nothing more is read from a client that sent an over-long line
    bool m_gone = false; // the socket is closed
    bool m_finished = false;
    int m_frames = 0; // its own calls on the stack
};

} // namespace fb
