// fbtool control: one command to a running fareboard over its control channel, the reply
// printed as one line of JSON; `watch` prints the stop events until interrupted.
#include "Command.h"
#include "CommandParser.h"
#include "OptionValues.h"

#include "remote/PeerUser.h"
#include "remote/RemoteListener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>

#include <unistd.h>

namespace {

// Turns a command line into one JSON request, sends it over a local socket and prints the answer
// line. Positional words become the request object first, then the trip options are added to it,
// and a misfit in either ends with this usage text and exit code 2 before any connection is tried.
// Connecting and waiting for the first reply draw on one shared deadline. A watch goes on reading
// lines without a deadline after its request is accepted. The exit code is 0 for a reply whose ok
// is true and 1 for a refusal or a lost connection.
const char Usage[]
    = "  fbtool control [--socket PATH] [--timeout SEC] COMMAND [ARGS...]\n"
      "                                  drive a fareboard started with --control; COMMAND is\n"
      "                                  route ROUTE [SECTION], next, back, clear on|off,\n"
      "                                  late-night on|off, backlight 0|1|2, tape next|back,\n"
      "                                  stop-tape, state, watch (stop events until Ctrl+C),\n"
      "                                  play [ROUTE [SECTION]] [--dwell SEC] [--to ROW]\n"
      "                                  [--loop] (the trip player; without a route, the\n"
      "                                  board's), pause or resume\n";

// An upper limit on the connection step alone: with the default 10 seconds a connection gets at
// most 3, while --timeout 1 leaves it no more than 1.
constexpr int ConnectMs = 3000;
constexpr double DefaultTimeoutSeconds = 10;

int usage()
{
    std::cerr << "usage:\n" << Usage;
    return 2;
}

// Three outcomes: true, false, or none for any other word. The match is exact, so "On" or "1" is
// none and the request is refused.
std::optional<bool> onOff(const std::string &word)
{
    if (word == "on")
        return true;
    if (word == "off")
        return false;
    return std::nullopt;
}

// Narrows a long to the int that the JSON value takes. Where long has 64 bits, 3000000000 parses
// as a long but lies past the int maximum, so the result is none and not a wrapped number.
std::optional<int> wholeNumber(const std::string &text)
{
    const std::optional<long> value = fb::tool::WholeNumber(text);
    if (!value || *value < std::numeric_limits<int>::min()
        || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

// The request for the command line, or none when it is no valid use.
std::optional<QJsonObject> request(const std::vector<std::string> &args)
{
    if (args.empty())
        return std::nullopt;
    const std::string &name = args[0];
    const QString cmd = QString::fromStdString(name);
    // Counts the words after the command name; the subtraction is on an unsigned size and needs
    // the empty check above.
    const size_t extra = args.size() - 1;
    if (name == "next" || name == "back" || name == "stop-tape" || name == "state"
        || name == "pause" || name == "resume") {
        if (extra != 0)
            return std::nullopt;
        return QJsonObject {{QStringLiteral("cmd"), cmd}};
    }
    if (name == "watch") {
        if (extra != 0)
            return std::nullopt;
        // The word typed is watch, but the request sent is subscribe; run still tells the two
        // kinds of command apart by the typed word.
        return QJsonObject {{QStringLiteral("cmd"), QStringLiteral("subscribe")}};
    }
    if (name == "route" || name == "play") {
        // A route command needs its route, while play may come without one. Both take at most a
        // route and a section.
        if ((name == "route" && extra < 1) || extra > 2)
            return std::nullopt;
        if (extra == 0)
            return QJsonObject {{QStringLiteral("cmd"), cmd}};
        // The route stays a string and the section becomes a number: "route 12 3" gives cmd
        // "route", route "12" and section 3.
        QJsonObject r {{QStringLiteral("cmd"), cmd},
                       {QStringLiteral("route"), QString::fromStdString(args[1])}};
        if (extra == 2) {
            const std::optional<int> section = wholeNumber(args[2]);
            if (!section)
                return std::nullopt;
            r.insert(QStringLiteral("section"), *section);
        }
        return r;
    }
    // The commands handled below take exactly one word, so the count is checked once for them. An
    // unknown name ends as none either here or at the last return.
    if (extra != 1)
        return std::nullopt;
    if (name == "clear" || name == "late-night") {
        const std::optional<bool> on = onOff(args[1]);
        if (!on)
            return std::nullopt;
        return QJsonObject {{QStringLiteral("cmd"), cmd}, {QStringLiteral("on"), *on}};
    }
    if (name == "backlight") {
        const std::optional<int> mode = wholeNumber(args[1]);
        if (!mode)
            return std::nullopt;
        return QJsonObject {{QStringLiteral("cmd"), cmd}, {QStringLiteral("mode"), *mode}};
    }
    if (name == "tape") {
        if (args[1] != "next" && args[1] != "back")
            return std::nullopt;
        return QJsonObject {{QStringLiteral("cmd"), cmd},
                            {QStringLiteral("dir"), QString::fromStdString(args[1])}};
    }
    return std::nullopt;
}

// The next line from the server without its end; none once the connection is gone or the
// deadline has passed.
std::optional<QByteArray> readLine(QLocalSocket &socket,
                                   QDeadlineTimer deadline = QDeadlineTimer::Forever)
{
    // The buffer is looked at before the connection and the deadline, so a complete line that has
    // already arrived is still returned after the server has hung up. The loop is needed because a
    // wake-up may bring only part of a line.
    while (!socket.canReadLine()) {
        if (socket.state() != QLocalSocket::ConnectedState || deadline.hasExpired())
            return std::nullopt;
        // A deadline of Forever reports -1 as its remaining time, which min keeps and
        // waitForReadyRead takes as no time limit. A finite one is capped to fit the int
        // parameter.
        socket.waitForReadyRead(
            static_cast<int>(std::min<qint64>(deadline.remainingTime(), INT32_MAX)));
    }
    // canReadLine has promised a line end, so the one byte cut off is the newline.
    return socket.readLine().chopped(1);
}

std::string connectError(const QLocalSocket &socket)
{
    switch (socket.error()) {
    case QLocalSocket::ServerNotFoundError:
        return "no such socket";
    case QLocalSocket::ConnectionRefusedError:
        return "nothing listens there";
    case QLocalSocket::SocketAccessError:
        return "not allowed to connect";
    default:
        return socket.errorString().toStdString();
    }
}

// Connects to the fareboard at path, and only to one of this user: whatever listens in another
// user's name could answer anything. False, once it has said why, when it cannot.
bool connectTo(QLocalSocket &socket, const QString &path, const QDeadlineTimer &deadline)
{
    socket.connectToServer(path);
    // Waits for the shorter of the time left and ConnectMs. What is not used here remains for the
    // reply, as the caller passes the same deadline on.
    if (!socket.waitForConnected(
            static_cast<int>(std::min<qint64>(deadline.remainingTime(), ConnectMs)))) {
        std::cerr << "fbtool control: " << path.toStdString() << ": " << connectError(socket)
                  << " (is fareboard running with --control?)\n";
        return false;
    }
    // The peer's identity comes from the connected descriptor, so this can only run after the
    // connection stands, and it runs before the request is written. A value here is the message
    // that says why the listener is refused.
    if (const std::optional<std::string> foreign = fb::ForeignListener(
            path.toStdString(), fb::PeerUser(static_cast<int>(socket.socketDescriptor())),
            ::geteuid())) {
        std::cerr << "fbtool control: " << *foreign << "\n";
        return false;
    }
    return true;
}

void addTripOptions(fb::tool::CommandParser &parser)
{
    parser.AddOption("dwell", "SEC", "With play: seconds at each stop (5).");
    parser.AddOption("to", "ROW", "With play: the trip ends at this row.");
    parser.AddFlag("loop", "With play: round and round.");
}

// The play options into the request; false when they are given to another command.
bool takeTripOptions(const fb::tool::CommandParser &parser, QJsonObject &request)
{
    // Each option is tested for its command before its value is converted, so "next --dwell x"
    // ends in the usage text and not in a complaint about the number.
    const bool play = request.value(QStringLiteral("cmd")) == QStringLiteral("play");
    std::string value;
    if (parser.Take("dwell", value)) {
        if (!play)
            return false;
        request.insert(QStringLiteral("dwell"),
                       fb::tool::RealNumberOption("--dwell", value, 0, 3600, "seconds"));
    }
    if (parser.Take("to", value)) {
        if (!play)
            return false;
        request.insert(QStringLiteral("to"), fb::tool::WholeNumberOption("--to", value, 1, 301));
    }
    if (parser.IsSet("loop")) {
        if (!play)
            return false;
        request.insert(QStringLiteral("loop"), true);
    }
    return true;
}

bool isOk(const QByteArray &reply)
{
    // Text that is not JSON parses to a null document, whose object is empty; the missing "ok"
    // then differs from true, so such a reply counts as a failure. The number 1 or the string
    // "true" does not pass either.
    return QJsonDocument::fromJson(reply).object().value(QStringLiteral("ok")) == true;
}

int run(const std::vector<std::string> &given)
{
    fb::tool::CommandParser parser(
        "control",
        "Sends one command to a fareboard started with --control and prints the reply as one "
        "line of JSON; watch prints the stop events until Ctrl+C.");
    parser.AddOption("socket", "PATH",
                     "The control socket (fareboard.sock in the runtime folder).");
    parser.AddOption("timeout", "SEC",
                     "How long to wait for the connection and the reply, in seconds (10).");
    addTripOptions(parser);
    parser.AddArgument("COMMAND",
                       "route ROUTE [SECTION], next, back, clear on|off, late-night on|off, "
                       "backlight 0|1|2, tape next|back, stop-tape, state, watch, "
                       "play [ROUTE [SECTION]], pause or resume.",
                       "COMMAND [ARGS...]");
    if (!parser.Parse(given))
        return 0;
    std::string path;
    // Take leaves path empty when the option is absent, and the empty path selects the default
    // socket further down.
    parser.Take("socket", path);
    std::string timeoutText;
    const double timeout = parser.Take("timeout", timeoutText)
        ? fb::tool::RealNumberOption("--timeout", timeoutText, 0.001, 86400, "seconds")
        : DefaultTimeoutSeconds;
    const std::vector<std::string> args = parser.Arguments();
    std::optional<QJsonObject> json = request(args);
    if (!json || !takeTripOptions(parser, *json))
        return usage();

    // Qt keeps a reference to argc and uses argv for as long as the application lives, so these
    // are locals that outlive app. They hold just a program name, as the real words are already
    // parsed.
    int argc = 1;
    char name[] = "fbtool";
    char *argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    // A bare name would be looked for in the system's temporary folder.
    const QString socketPath = path.empty()
        ? fb::DefaultRemotePath()
        : QFileInfo(QString::fromStdString(path)).absoluteFilePath();

    // One deadline in milliseconds for connection and reply together: --timeout 2.5 gives 2500,
    // and a connection that takes 500 of them leaves 2000 for the reply.
    const QDeadlineTimer deadline(static_cast<qint64>(timeout * 1000));
    QLocalSocket socket;
    if (!connectTo(socket, socketPath, deadline))
        return 1;
    // The newline ends the request, as messages are lines in both directions; compact JSON has no
    // line breaks of its own.
    socket.write(QJsonDocument(*json).toJson(QJsonDocument::Compact) + '\n');
    socket.flush();

    const std::optional<QByteArray> reply = readLine(socket, deadline);
    if (!reply) {
        if (socket.state() == QLocalSocket::ConnectedState)
            std::cerr << "fbtool control: no reply within " << timeout << " s\n";
        else
            std::cerr << "fbtool control: the connection closed before a reply came\n";
        return 1;
    }
    // Reading args[0] relies on request having refused an empty list. An accepted watch does not
    // print its first reply, so that standard output carries events alone; a refused one is
    // printed like any other reply.
    if (args[0] != "watch" || !isOk(*reply)) {
        std::cout << reply->toStdString() << std::endl;
        return isOk(*reply) ? 0 : 1;
    }
    // No deadline is passed, so a quiet board does not end the watch. std::endl flushes each
    // event, which lets a program at the other end of a pipe see it at once.
    while (const std::optional<QByteArray> event = readLine(socket))
        std::cout << event->toStdString() << std::endl;
    std::cerr << "fbtool control: the connection was closed\n";
    // The loop ends when no further line can come from the connection, so a watch that gets here
    // reports failure.
    return 1;
}

const fb::tool::CommandRegistration reg {{"control", Usage, run}};

} // namespace
