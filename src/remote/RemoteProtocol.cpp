/*
 * Translates between the control channel's lines of JSON and the program's own types, keeping no
 * state between calls. Incoming, a line is parsed, its "cmd" is looked up in a table, and the
 * arguments of that verb are checked one after another until the first error. Outgoing, a board
 * state becomes an object and then bare member text, which the replies and the stop event wrap in
 * their own braces. That lets one piece of state text serve many clients, each with its own id.
 */
#include "RemoteProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <utility>

namespace fb::RemoteProtocol {

namespace {

using Verb = RemoteCommand::Verb;

// Names are matched exactly, capitals included. A verb without a row here is answered as unknown,
// and one that takes arguments needs its case in readArguments() too.
const std::pair<const char *, Verb> verbs[] = {
    {"route", Verb::Route},
    {"next", Verb::Next},
    {"back", Verb::Back},
    {"clear", Verb::Clear},
    {"late-night", Verb::LateNight},
    {"backlight", Verb::Backlight},
    {"tape", Verb::Tape},
    {"stop-tape", Verb::StopTape},
    {"state", Verb::State},
    {"subscribe", Verb::Subscribe},
    {"play", Verb::Play},
    {"pause", Verb::Pause},
    {"resume", Verb::Resume},
};

// A whole number within [low, high], or none.
std::optional<int> wholeNumber(const QJsonValue &v, int low, int high)
{
    // A number in quotes is refused: "5" is a text, not a 5.
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // The range is checked while the value is still a double, since casting one that does not fit
    // an int is undefined. With 0 to 999, 12.0 gives 12, while 12.5 and 1000 give none.
    if (d != std::floor(d) || d < low || d > high)
        return std::nullopt;
    return static_cast<int>(d);
}

// Compares with the ASCII digits because Unicode has others. The text is never turned into a
// number, so "007" keeps its zeros.
bool isRouteText(const QString &text)
{
    if (text.isEmpty() || text.size() > 5)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Returns the error text, empty when all is well, as the other readers do; command is changed only
// once the route has passed.
QString readRoute(const QJsonValue &route, RemoteCommand &command)
{
    if (!route.isString() || !isRouteText(route.toString()))
        return QStringLiteral("\"route\" must be a text of 1 to 5 digits");
    command.route = route.toString().toStdString();
    return {};
}

// The section, where the request gives one.
QString readSection(const QJsonObject &request, RemoteCommand &command)
{
    // Left out and wrong are different: without the member the section stays unset, but "section":
    // null is present, is no number, and so is an error.
    if (!request.contains(QStringLiteral("section")))
        return {};
    command.section = wholeNumber(request.value(QStringLiteral("section")), 0, 999);
    if (!command.section)
        return QStringLiteral("\"section\" must be a whole number from 0 to 999");
    return {};
}

// The trip of "play": every field may be left out, but a section goes with a route.
QString readTrip(const QJsonObject &request, RemoteCommand &command)
{
    if (request.contains(QStringLiteral("route"))) {
        // An error may leave command partly filled, which does no harm: Decode() hands it on only
        // when no error came back.
        if (QString error = readRoute(request.value(QStringLiteral("route")), command);
            !error.isEmpty())
            return error;
    }
    if (QString error = readSection(request, command); !error.isEmpty())
        return error;
    // An empty route can only mean that none was given, since readRoute() refuses an empty text.
    if (command.section && command.route.empty())
        return QStringLiteral("\"section\" goes with \"route\"");
    if (request.contains(QStringLiteral("dwell"))) {
        const QJsonValue dwell = request.value(QStringLiteral("dwell"));
        // Fractions are allowed, and both ends count: 0, 2.5 and 3600 pass.
        if (!dwell.isDouble() || !(dwell.toDouble() >= 0 && dwell.toDouble() <= 3600))
            return QStringLiteral("\"dwell\" must be a number of seconds from 0 to 3600");
        command.dwell = dwell.toDouble();
    }
    if (request.contains(QStringLiteral("to"))) {
        command.toRow = wholeNumber(request.value(QStringLiteral("to")), 1, 301);
        if (!command.toRow)
            return QStringLiteral("\"to\" must be a whole number from 1 to 301");
    }
    if (request.contains(QStringLiteral("loop"))) {
        const QJsonValue loop = request.value(QStringLiteral("loop"));
        if (!loop.isBool())
            return QStringLiteral("\"loop\" must be true or false");
        command.loop = loop.toBool();
    }
    return {};
}

// The arguments of verb read from the request; the error text when one is wrong.
QString readArguments(const QJsonObject &request, RemoteCommand &command)
{
    switch (command.verb) {
    case Verb::Play:
        return readTrip(request, command);
    case Verb::Route:
        // Here the route is required: a missing member reads as undefined, which is no string, and
        // gets the same error as a wrong one.
        if (QString error = readRoute(request.value(QStringLiteral("route")), command);
            !error.isEmpty())
            return error;
        return readSection(request, command);
    case Verb::Clear:
    case Verb::LateNight: {
        const QJsonValue on = request.value(QStringLiteral("on"));
        if (!on.isBool())
            return QStringLiteral("\"on\" must be true or false");
        command.on = on.toBool();
        return {};
    }
    case Verb::Backlight: {
        const std::optional<int> mode = wholeNumber(request.value(QStringLiteral("mode")), 0, 2);
        if (!mode)
            return QStringLiteral("\"mode\" must be 0, 1 or 2");
        command.mode = *mode;
        return {};
    }
    case Verb::Tape: {
        // Anything but a string reads as an empty text, which matches neither direction.
        const QString dir = request.value(QStringLiteral("dir")).toString();
        if (dir != QLatin1String("next") && dir != QLatin1String("back"))
            return QStringLiteral("\"dir\" must be \"next\" or \"back\"");
        command.forward = dir == QLatin1String("next");
        return {};
    }
    // The remaining verbs take no arguments; extra members in their requests are ignored.
    default:
        return {};
    }
}

QByteArray line(const QJsonObject &object)
{
    // Compact text has no line breaks of its own, and those inside strings are escaped, so the one
    // added here is what ends the message.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QJsonObject withId(QJsonObject object, const QJsonValue &id)
{
    // An id of null is still an id and is sent back; only a missing one is left out.
    if (!id.isUndefined())
        object.insert(QStringLiteral("id"), id);
    return object;
}

} // namespace

bool IsBlank(const QByteArray &line)
{
    return line.trimmed().isEmpty();
}

RemoteRequest Decode(const QByteArray &line)
{
    RemoteRequest request;
    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        request.error = QStringLiteral("malformed JSON: %1 at byte %2")
                            .arg(parseError.errorString())
                            .arg(parseError.offset);
        return request;
    }
    if (!document.isObject()) {
        request.error = QStringLiteral("a request must be a JSON object");
        return request;
    }
    const QJsonObject object = document.object();
    // Taken before "cmd" is looked at, so that the errors below can carry the id. A line that does
    // not parse, or is no object, is answered without one.
    if (object.contains(QStringLiteral("id")))
        request.id = object.value(QStringLiteral("id"));
    const QJsonValue cmd = object.value(QStringLiteral("cmd"));
    if (!cmd.isString()) {
        request.error = QStringLiteral("\"cmd\" must be a text");
        return request;
    }
    RemoteCommand command;
    bool known = false;
    for (const auto &[name, verb] : verbs) {
        if (cmd.toString() == QLatin1String(name)) {
            command.verb = verb;
            known = true;
        }
    }
    if (!known) {
        request.error = QStringLiteral("unknown command \"%1\"").arg(cmd.toString());
        return request;
    }
    request.error = readArguments(object, command);
    // Sets the command only when there is no error, so a caller can tell the two outcomes apart by
    // command alone.
    if (request.error.isEmpty())
        request.command = command;
    return request;
}

QJsonObject StateObject(const BoardState &state)
{
    QJsonArray fares;
    QJsonArray values;
    for (size_t i = 0; i < state.fares.size(); ++i) {
        fares.append(QString::fromStdString(state.fares[i]));
        // values is read at the index of fares, so it must be at least as long. A missing value
        // becomes null rather than being skipped, which keeps the two arrays in step.
        values.append(state.values[i] ? QJsonValue(*state.values[i]) : QJsonValue());
    }
    return {
        {QStringLiteral("route"), QString::fromStdString(state.route)},
        {QStringLiteral("section"), state.section},
        {QStringLiteral("row"), state.row},
        {QStringLiteral("stopCount"), state.stopCount},
        {QStringLiteral("name"), QString::fromStdString(state.name)},
        {QStringLiteral("fares"), fares},
        {QStringLiteral("values"), values},
        {QStringLiteral("lateNight"), state.lateNight},
        {QStringLiteral("cleared"), state.cleared},
        {QStringLiteral("backlight"), state.backlight},
        {QStringLiteral("tapePos"), state.tapePos},
        {QStringLiteral("playing"), state.playing},
        {QStringLiteral("nextStopSeconds"),
         state.nextStopSeconds ? QJsonValue(*state.nextStopSeconds) : QJsonValue()},
    };
}

QByteArray StateMembers(const BoardState &state)
{
    const QByteArray object = QJsonDocument(StateObject(state)).toJson(QJsonDocument::Compact);
    // Cuts off the first and last byte, the braces: {"row":3} becomes "row":3.
    return object.mid(1, object.size() - 2);
}

QByteArray OkReply(const QJsonValue &id, const QByteArray &stateMembers)
{
    QByteArray reply = "{";
    // The comma belongs to the state, so an empty one leaves no stray comma. With "row":3 and the
    // id 7 the reply is {"row":3,"ok":true,"id":7}.
    if (!stateMembers.isEmpty())
        reply += stateMembers + ',';
    reply += "\"ok\":true";
    if (!id.isUndefined()) {
        // A document holds no bare value: the id goes through an array of one.
        const QByteArray array = QJsonDocument(QJsonArray {id}).toJson(QJsonDocument::Compact);
        // The array's brackets are cut off again: ["a"] leaves "a", with its quotes and escapes
        // intact.
        reply += ",\"id\":" + array.mid(1, array.size() - 2);
    }
    return reply + "}\n";
}

QByteArray ErrorReply(const QJsonValue &id, const QString &error,
                      const std::optional<QString> &dialog)
{
    QJsonObject reply {{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
    if (dialog)
        reply.insert(QStringLiteral("dialog"), *dialog);
    // Built as an object rather than joined text, so that quotes in the error or the dialog title
    // are escaped.
    return line(withId(reply, id));
}

QByteArray StopEvent(const QByteArray &stateMembers)
{
    // stateMembers must not be empty here, as the comma before it is always written.
    return "{\"event\":\"stop\"," + stateMembers + "}\n";
}

} // namespace fb::RemoteProtocol
