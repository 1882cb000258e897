#include "RemoteConnection.h"

#include "remote/RemoteProtocol.h"
#include "remote/StateText.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

namespace fb {

namespace {

// Bytes taken from the socket at a time, and the most its own buffer holds: together they
// bound what one client can make the program keep.
constexpr qint64 ReadChunk = 16 * 1024;
constexpr qint64 SocketBuffer = MaxRequestLine + 1024;
// Replies and events a client has not read yet; past this it is taken to be stuck.
constexpr qint64 MaxUnsent = 1024 * 1024;
// How long a closing connection may take to send its last reply.
constexpr int CloseWaitMs = 5000;

} // namespace

// One of the connection's own calls on the stack. A command may run a nested event loop, in
// which the connection can learn that its client has gone; it is deleted only once the
// outermost of its calls has returned, never under one of them.
class RemoteConnection::Frame
{
public:
    explicit Frame(RemoteConnection &connection)
        : m_connection(connection)
    {
        ++m_connection.m_frames;
    }
    ~Frame()
    {
        if (--m_connection.m_frames == 0 && m_connection.m_finished)
            m_connection.deleteLater();
    }
    Frame(const Frame &) = delete;
    Frame &operator=(const Frame &) = delete;

private:
    RemoteConnection &m_connection;
};

RemoteConnection::RemoteConnection(QLocalSocket *socket, RemoteService &service,
                                   StateText &stateText, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_service(service)
    , m_stateText(stateText)
    , m_lines(MaxRequestLine)
{
    m_socket->setParent(this);
    // A zero timer rather than a posted call: it waits until the sockets have had their turn,
    // so that replies leave while a client floods.
    m_nextRequest.setSingleShot(true);
    m_nextRequest.setInterval(0);
    connect(&m_nextRequest, &QTimer::timeout, this, &RemoteConnection::readRequests);
    m_socket->setReadBufferSize(SocketBuffer);
    connect(m_socket, &QLocalSocket::readyRead, this, &RemoteConnection::readRequests);
    connect(m_socket, &QLocalSocket::disconnected, this, [this] {
        m_gone = true;
        // What arrived before the close still runs, its answers unsent. Later, not here: the
        // close may come from inside a Send of readRequests().
        m_nextRequest.start();
    });
    if (m_socket->state() != QLocalSocket::ConnectedState)
        m_gone = true;
    m_nextRequest.start();
}

void RemoteConnection::Send(const QByteArray &line)
{
    if (m_socket->state() != QLocalSocket::ConnectedState)
        return;
    if (m_socket->bytesToWrite() + line.size() > MaxUnsent) {
        m_socket->abort();
        return;
    }
    m_socket->write(line);
}

void RemoteConnection::readRequests()
{
    if (m_finished)
        return;
    const Frame frame(*this);
    while (!m_waiting && !m_closing) {
        const std::optional<std::string> line = m_lines.Next();
        if (line) {
            // One request a pass of the event loop, so that replies go out as they come and
            // every client gets its turn.
            if (handle(QByteArray::fromStdString(*line))) {
                if (!m_waiting)
                    m_nextRequest.start();
                return;
            }
            continue;
        }
        if (m_lines.Overlong()) {
            closeAfterLongLine();
            break;
        }
        // Once the client has gone, Qt has closed the socket under the connection: what it still
        // holds cannot be read.
        const QByteArray chunk = m_socket->state() == QLocalSocket::ConnectedState
            ? m_socket->read(ReadChunk)
            : QByteArray();
        if (chunk.isEmpty())
            break;
        m_lines.Feed(chunk.constData(), static_cast<size_t>(chunk.size()));
    }
    finishWhenIdle();
}

void RemoteConnection::closeAfterLongLine()
{
    m_closing = true;
    Send(RemoteProtocol::ErrorReply(
        QJsonValue::Undefined,
        QStringLiteral("a request line is longer than %1 bytes").arg(MaxRequestLine)));
    // The socket goes once the reply is out; a client that does not take it is cut off.
    m_socket->disconnectFromServer();
    QTimer::singleShot(CloseWaitMs, m_socket, &QLocalSocket::abort);
}

bool RemoteConnection::handle(const QByteArray &line)
{
    if (RemoteProtocol::IsBlank(line))
        return false;
    const RemoteRequest request = RemoteProtocol::Decode(line);
    if (!request.command) {
        Send(RemoteProtocol::ErrorReply(request.id, request.error));
        return true;
    }
    switch (request.command->verb) {
    case RemoteCommand::Verb::Subscribe:
        m_subscribed = true;
        [[fallthrough]];
    case RemoteCommand::Verb::State:
        // Asks only what the board shows: answered now, whatever runs on the panel.
        Send(RemoteProtocol::OkReply(request.id, m_stateText.For(m_service.State())));
        return true;
    default:
        break;
    }
    m_waiting = true;
    const QPointer<RemoteConnection> self(this);
    const QJsonValue id = request.id;
    // What a client sent before it closed still runs; a command whose client leaves while it
    // waits for its turn does not.
    const bool goneAlready = m_gone;
    m_service.Submit({*request.command,
                      [self, goneAlready] { return self && (goneAlready || !self->m_gone); },
                      [self, id](const RemoteOutcome &outcome) {
                          if (self)
                              self->answer(id, outcome);
                      }});
    return true;
}

void RemoteConnection::answer(const QJsonValue &id, const RemoteOutcome &outcome)
{
    const Frame frame(*this);
    if (outcome.error)
        Send(RemoteProtocol::ErrorReply(id, QString::fromStdString(*outcome.error),
                                        outcome.dialog
                                            ? std::optional(QString::fromStdString(*outcome.dialog))
                                            : std::nullopt));
    else
        Send(RemoteProtocol::OkReply(
            id, outcome.state ? m_stateText.For(*outcome.state) : QByteArray()));
    m_waiting = false;
    // Later, not here: the answer may come from inside the action queue, which must not grow
    // one level deeper for every request this client has sent.
    m_nextRequest.start();
}

void RemoteConnection::finishWhenIdle()
{
    if (!m_gone || m_waiting || m_finished)
        return;
    m_finished = true;
    emit finished();
}

} // namespace fb
