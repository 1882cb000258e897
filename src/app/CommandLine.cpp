/*
 * Turns the program's arguments into a CommandLine that carries either the options read or a text
 * to print with an exit status. ReadCommandLine decodes argv for ParseCommandLine, which drops
 * Qt's own options, parses the rest and has readFiles, readRoute, readRunOptions and
 * PlayOptions::Read check the values in that order. The first mistake ends the work with status 2
 * and the usage under the message. Help and version are answered with status 0 before any value is
 * checked. PrintAnswer writes such a text to the stream that its status picks.
 */
#include "CommandLine.h"

#include "sound/VoiceFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fb {

namespace {

// Qt's own options, which the application takes: those with a value, then the flags.
const char *const QtValueOptions[] = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "qwindowicon",
                                      "qwindowtitle",
                                      "display",
                                      "geometry",
                                      "title",
                                      "name",
                                      "style",
                                      "stylesheet",
                                      "session",
                                      "qmljsdebugger"};
// These stand alone: after "-reverse" the next argument is kept, while after "-platform" it is
// dropped as the value.
const char *const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// The name of a Qt option in arg ("-platform", "--style=fusion"), or empty.
QString qtOptionName(const QString &arg)
{
    // An argument without a dash gives an empty name, which matches no entry of either table, so
    // withoutQtOptions keeps it.
    if (!arg.startsWith(QLatin1Char('-')))
        return {};
    QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    // Without "=" indexOf gives -1, and left(-1) returns the whole text: "-platform" gives
    // "platform", and "--style=fusion" gives "style".
    name = name.left(name.indexOf(QLatin1Char('=')));
    return name;
}

// Must run before the parser, which knows none of Qt's names and would refuse them. Names are
// compared with one dash or two, so an option of the program's own must not share a name with
// either table: it would be dropped here and never be seen as set.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        // The first argument is the program's name, which the parser expects in that place, so it
        // is kept whatever it looks like.
        const QString name = i == 0 ? QString() : qtOptionName(arguments[i]);
        const bool hasValue = std::any_of(std::begin(QtValueOptions), std::end(QtValueOptions),
                                          [&](const char *o) { return name == QLatin1String(o); });
        const bool flag = std::any_of(std::begin(QtFlags), std::end(QtFlags),
                                      [&](const char *o) { return name == QLatin1String(o); });
        // "-platform offscreen" skips two arguments, "-platform=offscreen" only itself, since its
        // value is in the same argument. When the option comes last, the extra step merely ends
        // the loop.
        if (hasValue && !arguments[i].contains(QLatin1Char('=')))
            ++i; // its value too
        else if (!hasValue && !flag)
            kept << arguments[i];
    }
    return kept;
}

// For results that end in a printed text: the options in the returned line keep their defaults, so
// a caller has nothing to run with.
CommandLine answer(int status, const QString &text)
{
    CommandLine line;
    line.exitStatus = status;
    line.text = text;
    return line;
}

// Refuses an empty text, a sign and full-width digits as well as letters. The text stays text, so
// leading zeros as in "00003" survive.
bool digitsOnly(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// The trip player's options.
struct PlayOptions
{
    // Where an option has a default as its last argument, value() returns it when the option is
    // absent while isSet() stays false. Read relies on both: it converts the default like a typed
    // value, and still sees whether the user gave the option.
    QCommandLineOption play {QStringLiteral("play"),
                             QStringLiteral("Play the route of --route and --section (or the one "
                                            "entered on the panel) by itself: at every stop a "
                                            "dwell, then 送り; P pauses and resumes it.")};
    QCommandLineOption dwell {QStringLiteral("dwell"),
                              QStringLiteral("With --play: seconds at each stop (5)."),
                              QStringLiteral("SEC"), QStringLiteral("5")};
    QCommandLineOption timetable {
        QStringLiteral("timetable"),
        QStringLiteral("With --play: the stays are the timetable's minutes between two stops, "
                       "from --minutes-column.")};
    QCommandLineOption minutesColumn {
        QStringLiteral("minutes-column"),
        QStringLiteral("The data column of the timetable's minutes, 41 to 150."),
        QStringLiteral("C")};
    QCommandLineOption speed {QStringLiteral("speed"),
                              QStringLiteral("With --timetable: X times as fast (1)."),
                              QStringLiteral("X"), QStringLiteral("1")};
    QCommandLineOption loop {QStringLiteral("loop"),
                             QStringLiteral("With --play: after the last stop and a dwell, set "
                                            "the route again, for ever.")};
    QCommandLineOption to {QStringLiteral("to"),
                           QStringLiteral("With --play: end at this row, before the last stop."),
                           QStringLiteral("ROW")};
    QCommandLineOption startTime {
        QStringLiteral("start-time"),
        QStringLiteral("The clock that the ticket preview and the information digits read "
                       "starts at HH:MM today."),
        QStringLiteral("HH:MM")};

    // Has to be called before the arguments are parsed, as Read asks the parser for these same
    // options. A new option must be added to this list too, or the parser refuses it as unknown.
    void AddTo(QCommandLineParser &parser) const
    {
        parser.addOptions({play, dwell, timetable, minutesColumn, speed, loop, to, startTime});
    }
    // Fills o from the parser; the mistake, when there is one.
    std::optional<QString> Read(const QCommandLineParser &parser, ProgramOptions &o) const;
};

// Both numbers need two digits: "08:05" gives 08:05:00 today, while "8:05" and "24:00" give
// nothing.
std::optional<LocalTime> timeOfDay(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^([0-9]{2}):([0-9]{2})$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch() || match.captured(1).toInt() > 23 || match.captured(2).toInt() > 59)
        return std::nullopt;
    // Starts from the present time so that the date is today's, then replaces the time of day.
    LocalTime t = SystemClock().Now();
    t.hour = match.captured(1).toInt();
    t.minute = match.captured(2).toInt();
    t.second = 0;
    return t;
}

std::optional<QString> PlayOptions::Read(const QCommandLineParser &parser, ProgramOptions &o) const
{
    o.play = parser.isSet(play);
    // --start-time is not in this list because it also serves runs without --play. Defaults don't
    // count as set, so a plain start passes, while --loop alone is answered with "--loop goes with
    // --play".
    for (const QCommandLineOption *option :
         {&dwell, &timetable, &minutesColumn, &speed, &loop, &to}) {
        if (!o.play && parser.isSet(*option))
            return QStringLiteral("--%1 goes with --play").arg(option->names().first());
    }
    TripPlan &trip = o.trip;
    bool number = false;
    const double seconds = parser.value(dwell).toDouble(&number);
    if (!number || !(seconds >= 0 && seconds <= 3600))
        return QStringLiteral("--dwell takes seconds from 0 to 3600, not '%1'")
            .arg(parser.value(dwell));
    // Fractions are kept to the nearest millisecond: 2.5 becomes 2500, and the default "5" becomes
    // 5000.
    trip.dwell = std::chrono::milliseconds(std::llround(seconds * 1000));
    // Neither works without the other, so exactly one of them being set is the mistake.
    if (parser.isSet(timetable) != parser.isSet(minutesColumn))
        return QStringLiteral("--timetable goes with --minutes-column C");
    if (parser.isSet(minutesColumn)) {
        // A text that is no number turns into 0; the message therefore quotes what was typed and
        // not the converted value.
        trip.minutesColumn = parser.value(minutesColumn).toInt(&number);
        if (!number || trip.minutesColumn < 41 || trip.minutesColumn > 150)
            return QStringLiteral("--minutes-column takes 41 to 150, not '%1'")
                .arg(parser.value(minutesColumn));
    }
    // Converted even when --speed is absent, which sets trip.speed to the default 1. The range is
    // checked before the tie to --timetable, so a bad value is reported first.
    trip.speed = parser.value(speed).toDouble(&number);
    if (!number || !(trip.speed >= 0.01 && trip.speed <= 1000))
        return QStringLiteral("--speed takes 0.01 to 1000, not '%1'").arg(parser.value(speed));
    if (parser.isSet(speed) && !parser.isSet(timetable))
        return QStringLiteral("--speed goes with --timetable");
    trip.loop = parser.isSet(loop);
    if (parser.isSet(to)) {
        // The row is checked only against fixed limits, since the route's number of stops is not
        // known here.
        trip.toRow = parser.value(to).toInt(&number);
        if (!number || trip.toRow < 1 || trip.toRow > 301)
            return QStringLiteral("--to takes a row from 1 to 301, not '%1'").arg(parser.value(to));
    }
    if (parser.isSet(startTime)) {
        // An unset option leaves startTime untouched, so an empty one after this call can only
        // mean a text that timeOfDay refused.
        o.startTime = timeOfDay(parser.value(startTime));
        if (!o.startTime)
            return QStringLiteral("--start-time takes HH:MM from 00:00 to 23:59, not '%1'")
                .arg(parser.value(startTime));
    }
    return std::nullopt;
}

} // namespace

namespace {

// The program's options, with what the usage says of them.
struct ProgramOptionSet
{
    QCommandLineOption data {QStringLiteral("data"),
                             QStringLiteral("The fare and tape data folders for this run."),
                             QStringLiteral("DIR")};
    QCommandLineOption settings {
        QStringLiteral("settings"),
        QStringLiteral("The settings file to read and write (made on quit if missing)."),
        QStringLiteral("FILE")};
    QCommandLineOption route {
        QStringLiteral("route"),
        QStringLiteral("After start-up, type route R on the keypad and press its reset."),
        QStringLiteral("R")};
    QCommandLineOption section {QStringLiteral("section"),
                                QStringLiteral("The section typed with --route."),
                                QStringLiteral("S")};
    QCommandLineOption scale {QStringLiteral("scale"),
                              QStringLiteral("The board N times its size, 1 to 4 (lowered to what "
                                             "the screen holds), the panel clear of it."),
                              QStringLiteral("N"), QStringLiteral("1")};
    QCommandLineOption fullScreen {
        QStringLiteral("fullscreen"),
        QStringLiteral("The board fills its screen and the panel starts hidden (F12 shows and "
                       "hides it; F11 or Esc: back to the window).")};
    QCommandLineOption look {
        QStringLiteral("look"),
        QStringLiteral("The board's look for this run: lcd (liquid crystal) or led (lit on "
                       "black). The key L switches it and keeps the choice."),
        QStringLiteral("lcd|led")};
    QCommandLineOption noSound {QStringLiteral("no-sound"),
                                QStringLiteral("Open no audio device; sounds keep their length in "
                                               "silence.")};
    QCommandLineOption control {
        QStringLiteral("control"),
        QStringLiteral("Take the panel's commands from other programs of this user, on the local "
                       "socket fareboard.sock in the runtime folder (see fbtool control).")};
    QCommandLineOption controlSocket {QStringLiteral("control-socket"),
                                      QStringLiteral("As --control, on the local socket PATH."),
                                      QStringLiteral("PATH")};

    // The parser learns only the options in this list; a member left out would be refused on the
    // command line as unknown.
    QList<QCommandLineOption> all() const
    {
        return {data,       settings, route,   section, scale,
                fullScreen, look,     noSound, control, controlSocket};
    }
};

// Each read below returns what is wrong with its options' values, or an empty text.

QString readFiles(const QCommandLineParser &parser, const ProgramOptionSet &set, ProgramOptions &o)
{
    if (parser.isSet(set.data)) {
        o.dataDir = parser.value(set.data);
        // The folder must exist already, unlike the settings file below, which may be missing.
        if (!QFileInfo(o.dataDir).isDir())
            return QStringLiteral("--data: no folder '%1'").arg(o.dataDir);
    }
    if (parser.isSet(set.settings)) {
        o.settingsFile = parser.value(set.settings);
        const QFileInfo file(o.settingsFile);
        // Only the folder around the file has to exist, because the file itself is made on quit. A
        // path that names a folder is refused.
        if (file.isDir() || !file.absoluteDir().exists())
            return QStringLiteral("--settings: '%1' cannot be a settings file").arg(o.settingsFile);
    }
    return {};
}

QString readRoute(const QCommandLineParser &parser, const ProgramOptionSet &set, ProgramOptions &o)
{
    o.route = parser.value(set.route);
    o.section = parser.value(set.section);
    // The digits are checked only for options that were given, since an absent one yields an empty
    // text, which digitsOnly refuses. An explicit empty value, as in "--route=", is a mistake.
    if (parser.isSet(set.route) && !digitsOnly(o.route))
        return QStringLiteral("--route takes the digits of a route, not '%1'").arg(o.route);
    if (parser.isSet(set.section) && !digitsOnly(o.section))
        return QStringLiteral("--section takes the digits of a section, not '%1'").arg(o.section);
    if (parser.isSet(set.section) && !parser.isSet(set.route))
        return QStringLiteral("--section goes with --route");
    return {};
}

QString readRunOptions(const QCommandLineParser &parser, const ProgramOptionSet &set,
                       ProgramOptions &o)
{
    bool whole = false;
    // Goes through the same check when absent, with the default "1". "2.5" fails the conversion,
    // and 0 or 5 the range.
    o.scale = parser.value(set.scale).toInt(&whole);
    if (!whole || o.scale < 1 || o.scale > 4)
        return QStringLiteral("--scale takes 1 to 4, not '%1'").arg(parser.value(set.scale));
    o.fullScreen = parser.isSet(set.fullScreen);
    if (parser.isSet(set.look)) {
        // BoardLookNamed decides which names exist; o.look is set only when the option is given,
        // so an unset one leaves the choice to others.
        o.look = BoardLookNamed(parser.value(set.look).toStdString());
        if (!o.look)
            return QStringLiteral("--look takes lcd or led, not '%1'").arg(parser.value(set.look));
    }
    o.noSound = parser.isSet(set.noSound);
    // Naming a socket turns control on by itself. With --control alone, controlSocket stays empty.
    o.control = parser.isSet(set.control) || parser.isSet(set.controlSocket);
    o.controlSocket = parser.value(set.controlSocket);
    // Without this, "--control-socket=" would look the same afterwards as a plain --control.
    if (parser.isSet(set.controlSocket) && o.controlSocket.isEmpty())
        return QStringLiteral("--control-socket takes the path of a socket");
    return {};
}

// The usage names fareboard however the executable was called: the parser names it after the
// application's first argument, or a placeholder while there is no application.
QString usageOf(const QCommandLineParser &parser)
{
    QString help = parser.helpText();
    const QString start = QStringLiteral("Usage: ");
    const qsizetype options = help.indexOf(QLatin1String(" [options]"));
    // In "Usage: ./build/fareboard [options]" the name runs from 7 to 24, and those 17 characters
    // are replaced. A help text of another shape, where either marker is missing, is returned
    // unchanged.
    if (help.startsWith(start) && options > start.size())
        help.replace(start.size(), options - start.size(), QStringLiteral("fareboard"));
    return help;
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulates the fare display board of a Japanese route bus and its control panel.\n"
        "Qt's own options, such as -platform NAME, are passed on to Qt."));
    parser.addHelpOption();
    parser.addVersionOption();
    const ProgramOptionSet set;
    parser.addOptions(set.all());
    const PlayOptions playOptions;
    playOptions.AddTo(parser);

    auto usage = [&] { return usageOf(parser); };
    auto mistake = [&](const QString &what) {
        return answer(2, QStringLiteral("fareboard: ") + what + QLatin1Char('\n') + usage());
    };

    // parse() only reports a failure, whereas process() would print and end the program itself.
    if (!parser.parse(withoutQtOptions(arguments)))
        return mistake(parser.errorText());
    // Comes after a successful parse, so an unknown option beside --help is still a mistake, yet
    // "--help --scale 9" prints the usage because no range has been looked at.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        return answer(0, usage());
    if (parser.isSet(QStringLiteral("version")))
        return answer(0,
                      QStringLiteral("fareboard ") + QStringLiteral(FB_VERSION) + u'\n'
                          + QString::fromUtf8(VoiceCredit));
    if (!parser.positionalArguments().isEmpty())
        return mistake(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    CommandLine line;
    // The three share one signature, so a new group of options needs only a function of that form
    // here. Options half filled before a mistake are not handed out: mistake builds a fresh
    // CommandLine.
    for (auto read : {readFiles, readRoute, readRunOptions}) {
        const QString wrong = read(parser, set, line.options);
        if (!wrong.isEmpty())
            return mistake(wrong);
    }
    ProgramOptions &o = line.options;
    if (const std::optional<QString> wrong = playOptions.Read(parser, o))
        return mistake(*wrong);
    // Copied once readRoute has accepted the digits, so that the trip plan names the same route as
    // the keypad entry. Both stay empty when --route is not given.
    o.trip.route = o.route.toStdString();
    o.trip.section = o.section.toStdString();
    return line;
}

CommandLine ReadCommandLine(int argc, char **argv)
{
    // Without an application, which would cost the start-up one more set-up and take down.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return ParseCommandLine(arguments);
}

// The text is written as it stands, with no line end added. Flushing at once gets it out even if
// the process then ends without closing its streams.
void PrintAnswer(const CommandLine &line)
{
    std::FILE *stream = line.exitStatus == 0 ? stdout : stderr;
    std::fputs(line.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace fb
