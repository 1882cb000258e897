#include "ControlConnection.h"

#include "control/ControlProtocol.h"

#include <QLocalSocket>
#include <QPointer>

namespace fb {

namespace {

// Bytes taken from the socket at a time, and the most its own buffer holds: together they
// bound what one client can make the program keep.
constexpr qint64 ReadChunk = 16 * 1024;
constexpr qint64 SocketBuffer = MaxRequestLine + 1024;
// Replies and events a client has not read yet; past this it is taken to be stuck.
constexpr qint64 MaxUnsent = 1024 * 1024;

} // namespace

ControlConnection::ControlConnection(QLocalSocket *socket, ControlService &service, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_service(service)
    , m_lines(MaxRequestLine)
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(SocketBuffer);
    connect(m_socket, &QLocalSocket::readyRead, this, &ControlConnection::readRequests);
    connect(m_socket, &QLocalSocket::disconnected, this, [this] {
        m_gone = true;
        // What arrived before the close still runs, its answers unsent. Later, not here: the
        // close may come from inside a Send of readRequests().
        QMetaObject::invokeMethod(this, &ControlConnection::readRequests, Qt::QueuedConnection);
    });
    if (m_socket->state() != QLocalSocket::ConnectedState)
        m_gone = true;
    QMetaObject::invokeMethod(this, &ControlConnection::readRequests, Qt::QueuedConnection);
}

void ControlConnection::Send(const QByteArray &line)
{
    if (m_gone || m_socket->state() != QLocalSocket::ConnectedState)
        return;
    if (m_socket->bytesToWrite() + line.size() > MaxUnsent) {
        m_socket->abort();
        return;
    }
    m_socket->write(line);
}

void ControlConnection::readRequests()
{
    while (!m_waiting && !m_finished) {
        const std::optional<std::string> line = m_lines.Next();
        if (line) {
            handle(QByteArray::fromStdString(*line));
            continue;
        }
        if (m_lines.Overlong()) {
            Send(ControlProtocol::ErrorReply(
                QJsonValue::Undefined,
                QStringLiteral("a request line is longer than %1 bytes").arg(MaxRequestLine)));
            m_socket->disconnectFromServer();
            m_gone = true;
            break;
        }
        const QByteArray chunk = m_socket->read(ReadChunk);
        if (chunk.isEmpty())
            break;
        m_lines.Feed(chunk.constData(), static_cast<size_t>(chunk.size()));
    }
    finishWhenIdle();
}

void ControlConnection::handle(const QByteArray &line)
{
    if (ControlProtocol::IsBlank(line))
        return;
    const ControlRequest request = ControlProtocol::Decode(line);
    if (!request.command) {
        Send(ControlProtocol::ErrorReply(request.id, request.error));
        return;
    }
    if (request.command->verb == ControlCommand::Verb::Subscribe) {
        m_subscribed = true;
        Send(ControlProtocol::OkReply(request.id, m_service.State()));
        return;
    }
    m_waiting = true;
    const QPointer<ControlConnection> self(this);
    const QJsonValue id = request.id;
    m_service.Submit(*request.command, [self, id](const ControlOutcome &outcome) {
        if (self)
            self->answer(id, outcome);
    });
}

void ControlConnection::answer(const QJsonValue &id, const ControlOutcome &outcome)
{
    if (outcome.error)
        Send(ControlProtocol::ErrorReply(id, QString::fromStdString(*outcome.error)));
    else
        Send(ControlProtocol::OkReply(id, outcome.state));
    m_waiting = false;
    // Later, not here: the answer may come from inside the action queue, which must not grow
    // one level deeper for every request this client has sent.
    QMetaObject::invokeMethod(this, &ControlConnection::readRequests, Qt::QueuedConnection);
}

void ControlConnection::finishWhenIdle()
{
    if (!m_gone || m_waiting || m_finished)
        return;
    m_finished = true;
    emit finished();
}

} // namespace fb
