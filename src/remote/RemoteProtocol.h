#pragma once

#include "remote/BoardState.h"
#include "remote/RemoteCommand.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace fb {

// The longest request line, its end not counted.
constexpr int MaxRequestLine = 64 * 1024;

// A request line read: its command, or the error to answer with. id is the request's "id",
// undefined when it had none.
struct RemoteRequest
{
    std::optional<RemoteCommand> command;
    QString error;
    QJsonValue id = QJsonValue(QJsonValue::Undefined);
};

// The control channel's JSON Lines: one object a line, UTF-8.
namespace RemoteProtocol {

// Whether the line holds anything but spaces; blank lines are no request.
bool IsBlank(const QByteArray &line);
RemoteRequest Decode(const QByteArray &line);

QJsonObject StateObject(const BoardState &state);
// The state's members as JSON text, without the braces around them, ready to go into a reply
// or an event.
QByteArray StateMembers(const BoardState &state);
// {"ok":true} with the state's members when there are some; "id" when the request had one.
QByteArray OkReply(const QJsonValue &id, const QByteArray &stateMembers = {});
// {"ok":false,"error":...}; "dialog" with the title of the dialog that kept the panel busy.
QByteArray ErrorReply(const QJsonValue &id, const QString &error,
                      const std::optional<QString> &dialog = std::nullopt);
QByteArray StopEvent(const QByteArray &stateMembers);

} // namespace RemoteProtocol

} // namespace fb
