// fbtool video: a trip recorded on the real board offscreen, picture and sound, as an MP4 or a
// WebM file, faster than real time and the same on every run.
#include "Command.h"
#include "CommandParser.h"
#include "OffscreenApp.h"
#include "OptionValues.h"

#include "app/InstallPaths.h"
#include "platform/ReplacementFile.h"
#include "settings/OwnOptionsCodec.h"
#include "sound/OpenJTalkVoice.h"
#include "video/ProgressBar.h"
#include "video/TripRecorder.h"
#include "video/VirtualClock.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

// Set by the signal handler and handed to the recorder by address in record. Nothing here sets it
// back, so a stop once asked for holds until the process ends.
std::atomic<bool> stopAsked {false};

void askStop(int)
{
    stopAsked = true;
}

// Ctrl-C or a termination ends the recording between two frames, so that its file goes too.
class StopOnSignals
{
public:
    // std::signal returns the handler it replaces, which is kept for the destructor to put back.
    StopOnSignals()
        : m_interrupt(std::signal(SIGINT, askStop))
        , m_terminate(std::signal(SIGTERM, askStop))
    { }
    ~StopOnSignals()
    {
        std::signal(SIGINT, m_interrupt);
        std::signal(SIGTERM, m_terminate);
    }
    // A copy would restore the old handlers when it died, while the first object still counted on
    // its own being in place.
    StopOnSignals(const StopOnSignals &) = delete;
    StopOnSignals &operator=(const StopOnSignals &) = delete;

private:
    void (*m_interrupt)(int);
    void (*m_terminate)(int);
};

// Two digits, a separator, two digits... as the pattern "dd:dd" gives them.
bool shaped(const std::string &text, const std::string &pattern)
{
    // Equal lengths make it valid to index the pattern with the text's positions below.
    if (text.size() != pattern.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' asks for a digit, and another character for itself. Against "dd:dd", "8:00" fails
        // by its length and "08-00" at the third character.
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i])
            return false;
    }
    return true;
}

// The shape is checked first, so std::stoi sees exactly two digits and cannot fail. "24:00" has
// the right shape and is refused by the range check, after start was changed; parse then gives up
// its options with the exception.
void setStartTime(const std::string &text, fb::LocalTime &start)
{
    if (!shaped(text, "dd:dd"))
        throw std::invalid_argument("--start-time must be HH:MM");
    start.hour = std::stoi(text.substr(0, 2));
    start.minute = std::stoi(text.substr(3, 2));
    start.second = 0;
    if (start.hour > 23 || start.minute > 59)
        throw std::invalid_argument("--start-time must be a time from 00:00 to 23:59");
}

// Writes to start only after all the checks, and leaves the time of day as it is.
void setDate(const std::string &text, fb::LocalTime &start)
{
    if (!shaped(text, "dddd-dd-dd"))
        throw std::invalid_argument("--date must be YYYY-MM-DD");
    const int year = std::stoi(text.substr(0, 4));
    const int month = std::stoi(text.substr(5, 2));
    const int day = std::stoi(text.substr(8, 2));
    // A date that does not exist comes back from the day count as another one.
    int y = 0, m = 0, d = 0;
    fb::CivilFromDays(fb::DaysFromCivil(year, month, day), y, m, d);
    // 2023-02-30 comes back from the day count as 2 March 2023, so month and day differ and it is
    // refused. 2024-02-29 comes back as itself.
    if (month < 1 || month > 12 || day < 1 || y != year || m != month || d != day)
        throw std::invalid_argument("--date " + text + " is not a date");
    start.year = year;
    start.month = month;
    start.day = day;
}

// The settings of the simulator beside fbtool, as it would start; none on a first start.
std::string defaultSettings()
{
    const std::string path = fb::SimulatorSettingsFile();
    std::error_code ec;
    // An empty path means no settings file, and record then skips its check that the file can be
    // read.
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

// The defaults named in these texts are words only. When an option is absent, parse mostly leaves
// the field as TripOptions initialises it, so a default changed there has to be changed here too.
void addOptions(fb::tool::CommandParser &parser)
{
    parser.AddOption("data", "DIR", "The fare and announcement data folder (required).");
    parser.AddOption("route", "R", "The route, 1 to 5 digits (required).");
    parser.AddOption("section", "S", "The section to start at, 1 to 3 digits (required).");
    parser.AddOption("out", "FILE.mp4|FILE.webm",
                     "The video to write: MP4 (H.264, AAC) or WebM (VP9, Opus) (required).");
    parser.AddOption("tape-data", "DIR", "Reads the announcements from another folder.");
    parser.AddOption("settings", "FILE",
                     "The simulator's settings file, with the options of our own beside it "
                     "(the simulator's own by default).");
    fb::tool::AddVoiceOptions(parser);
    parser.AddOption("to", "ROW", "Ends at this row, before the last stop.");
    parser.AddOption("dwell", "SECONDS", "How long the bus holds at each stop (5).");
    parser.AddFlag("timetable",
                   "Holds each stop for the timetable's minutes to the next, from "
                   "--minutes-column; the dwell where they do not go forward.");
    parser.AddOption("minutes-column", "C",
                     "The data column of the timetable's minutes, 41 to "
                     "150.");
    parser.AddOption("speed", "X", "With --timetable: X times as fast (1).");
    parser.AddFlag("late-night", "Ticks 深夜料金 first: the fares doubled.");
    parser.AddOption("scale", "1-4", "Records the board at N times its size.");
    parser.AddOption("fps", "N", "The frame rate, 1 to 120 (30).");
    parser.AddOption("start-time", "HH:MM", "The clock at the start (08:00).");
    parser.AddOption("date", "YYYY-MM-DD", "The date of the clock (2024-01-01).");
    parser.AddFlag("with-panel",
                   "Adds the control panel under the board, its ticket preview open.");
    parser.AddOption("look", "lcd|led", fb::tool::LookOptionHelp);
    parser.AddOption("chroma", "420|444",
                     "420 (the default) plays everywhere and keeps the colours from --scale 2 "
                     "on; 444 keeps every pixel's colour, for players that take it.");
}

fb::VideoChroma chromaOf(const std::string &value)
{
    if (value == "420")
        return fb::VideoChroma::Shared420;
    if (value == "444")
        return fb::VideoChroma::Full444;
    throw std::invalid_argument("--chroma must be 420 or 444");
}

// Throws at the first option that is missing, in the order data, route, section, out.
void takeRequired(fb::TripOptions &o, const fb::tool::CommandParser &parser)
{
    std::string value;
    if (!parser.Take("data", o.dataDir))
        throw std::invalid_argument("give --data DIR");
    if (!parser.Take("route", value))
        throw std::invalid_argument("give --route R");
    o.route = fb::tool::PanelDigitsOption("--route", value, 5);
    if (!parser.Take("section", value))
        throw std::invalid_argument("give --section S");
    o.section = fb::tool::PanelDigitsOption("--section", value, 3);
    if (!parser.Take("out", o.out))
        throw std::invalid_argument("give --out FILE.mp4 or FILE.webm");
    // The ending of the name alone picks the container: "trip.avi" gives no format and is refused.
    const auto format = fb::VideoFormatOf(o.out);
    if (!format)
        throw std::invalid_argument("--out must end in .mp4 or .webm: " + o.out);
    o.format = *format;
}

void takeTimetable(fb::TripOptions &o, const fb::tool::CommandParser &parser)
{
    std::string value;
    const bool column = parser.Take("minutes-column", value);
    // True when just one of the two is given. Past this point, column alone tells whether the
    // timetable is used.
    if (parser.IsSet("timetable") != column)
        throw std::invalid_argument("--timetable goes with --minutes-column C");
    if (column)
        o.minutesColumn = fb::tool::WholeNumberOption("--minutes-column", value, 41, 150);
    if (parser.Take("speed", value)) {
        if (!column)
            throw std::invalid_argument("--speed goes with --timetable");
        o.speed = fb::tool::RealNumberOption("--speed", value, 0.01, 1000);
    }
}

// Turns the parsed command line into options, and throws std::invalid_argument for a value or
// combination refused here. It opens no recording; that is left to record.
fb::TripOptions parse(const fb::tool::CommandParser &parser)
{
    using fb::tool::WholeNumberOption;
    fb::TripOptions o;
    takeRequired(o, parser);
    std::string value;
    // Falls back on the data folder, so takeRequired has to have filled dataDir by now.
    if (!parser.Take("tape-data", o.tapeDataDir))
        o.tapeDataDir = o.dataDir;
    if (parser.Take("settings", o.settingsPath)) {
        o.ownOptionsPath = fb::OwnOptionsPath(o.settingsPath);
    } else {
        o.settingsPath = defaultSettings();
        // Built from the simulator's path itself and not from o.settingsPath, which is empty when
        // that file does not exist yet.
        o.ownOptionsPath = fb::OwnOptionsPath(fb::SimulatorSettingsFile());
    }
    fb::tool::TakeVoiceOptions(parser, o.speechEngine, o.voiceFile);
    if (parser.Take("to", value))
        o.toRow = WholeNumberOption("--to", value, 1, 301);
    // Rounds to the nearest millisecond: 1.2346 seconds become 1234.6, then 1235.1 with the half
    // added, and the cast cuts that to 1235. This works because the range starts at 0.
    if (parser.Take("dwell", value))
        o.dwell = std::chrono::milliseconds(static_cast<int64_t>(
            fb::tool::RealNumberOption("--dwell", value, 0, 3600, "seconds") * 1000 + 0.5));
    takeTimetable(o, parser);
    o.lateNight = parser.IsSet("late-night");
    if (parser.Take("scale", value))
        o.scale = WholeNumberOption("--scale", value, 1, 4);
    if (parser.Take("fps", value))
        o.fps = WholeNumberOption("--fps", value, 1, 120);
    // The time and the date fill separate fields of the same start, so either may be given without
    // the other.
    if (parser.Take("start-time", value))
        setStartTime(value, o.start);
    if (parser.Take("date", value))
        setDate(value, o.start);
    o.withPanel = parser.IsSet("with-panel");
    if (parser.Take("look", value))
        o.look = fb::tool::LookOption(value);
    if (parser.Take("chroma", value))
        o.chroma = chromaOf(value);
    // The command takes no positional arguments, so a word left over is an error, not something to
    // ignore.
    const std::vector<std::string> rest = parser.Arguments();
    if (!rest.empty())
        throw std::invalid_argument("unknown argument " + rest.front());
    return o;
}

// Standard error carries the progress and the errors only: Qt's notes on the offscreen
// platform go.
void quietQt(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Fatal messages must get through: Qt ends the process once the handler returns, and this line
    // is then the only explanation.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << "\n";
}

// Takes the options by value, as it adds the cancel flag to its own copy. The paths are checked
// before the application and the recorder exist, so a wrong one is reported at once. Returns 0
// when recorded, 1 on failure and 130 when stopped.
int record(fb::TripOptions options)
{
    // An MP4 is finished by going back into the file, which a pipe or a device cannot take.
    if (options.format == fb::VideoFormat::Mp4 && fb::IsWrittenInPlace(options.out)) {
        std::cerr << "fbtool video: cannot write " << options.out
                  << ": not a regular file (an MP4 needs one; a .webm can go into it)\n";
        return 1;
    }
    std::error_code ec;
    // An empty path passes, as it stands for a first start without settings; a path that was given
    // must lead to a regular file.
    if (!options.settingsPath.empty()
        && !std::filesystem::is_regular_file(options.settingsPath, ec)) {
        std::cerr << "fbtool video: cannot read " << options.settingsPath << "\n";
        return 1;
    }
    std::string unusable;
    if (!options.voiceFile.empty() && !fb::OpenJTalkVoice::Usable(options.voiceFile, unusable)) {
        std::cerr << "fbtool video: " << unusable << "\n";
        return 1;
    }
    // Installed before the application is made, so that what Qt says while starting its platform
    // is filtered too.
    qInstallMessageHandler(quietQt);
    const fb::tool::OffscreenApp app;
    // Destroyed after the recorder and before the application, so the handlers stay in place for
    // the whole recording and its cleanup.
    const StopOnSignals stopping;
    options.cancel = &stopAsked;
    std::vector<std::string> warnings;
    {
        // The inner block ends the bar and the recorder before the warnings are printed, which is
        // why these are copied out of it.
        fb::ProgressBar bar(stderr);
        fb::TripRecorder recorder(
            options,
            [&](const std::string &line) {
                // The bar goes to standard error and the timeline to standard output, often the
                // same terminal. The bar is cleared first so that the line does not run into it,
                // and the flush gets the line out before the bar is drawn again.
                bar.Clear();
                std::cout << line << '\n' << std::flush;
            },
            [&](double done, double planned) { bar.Update(done, planned); });
        try {
            // An exception that neither handler below takes goes on to main, which reports it and
            // exits with 2.
            recorder.Record();
        } catch (const fb::TripCancelled &) {
            bar.Clear();
            // 128 plus 2, the number of SIGINT, as shells report an interrupted command. A stop by
            // SIGTERM gives the same code.
            return 130;
        } catch (const std::runtime_error &e) {
            bar.Clear();
            std::cerr << "fbtool video: " << e.what() << "\n";
            return 1;
        }
        warnings = recorder.Warnings();
    }
    for (const std::string &warning : warnings)
        std::cerr << "fbtool video: " << warning << "\n";
    return 0;
}

int run(const std::vector<std::string> &args)
{
    fb::tool::CommandParser parser("video",
                                   "Records a trip on the real board offscreen, picture and "
                                   "sound, and prints its timeline: one line per stop reached "
                                   "and per announcement, in seconds of the video.");
    addOptions(parser);
    // When Parse returns false there is nothing to record and the command ends with 0. Otherwise
    // all options are checked by parse before record begins.
    return parser.Parse(args) ? record(parse(parser)) : 0;
}

// The names reg and run also occur in other command files; the unnamed namespace keeps them apart.
const fb::tool::CommandRegistration reg {
    {"video",
     "  fbtool video --data DIR --route R --section S --out FILE.mp4|FILE.webm\n"
     "        [--tape-data DIR] [--settings FILE] [--engine openjtalk|espeak]\n"
     "        [--voice FILE] [--to ROW] [--dwell SECONDS]\n"
     "        [--timetable --minutes-column C [--speed X]]\n"
     "        [--late-night] [--scale 1-4] [--fps N] [--start-time HH:MM]\n"
     "        [--date YYYY-MM-DD] [--with-panel] [--chroma 420|444]\n"
     "        a trip recorded as a video\n",
     run}};

} // namespace
