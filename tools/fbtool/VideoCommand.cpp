// fbtool video: a trip recorded on the real board offscreen, picture and sound, as an MP4 or a
// WebM file, faster than real time and the same on every run.
#include "Command.h"
#include "OffscreenApp.h"

#include "app/InstallPaths.h"
#include "settings/OwnOptionsCodec.h"
#include "video/ProgressBar.h"
#include "video/TripRecorder.h"
#include "video/VirtualClock.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

std::atomic<bool> stopAsked {false};

void askStop(int)
{
    stopAsked = true;
}

// Ctrl-C or a termination ends the recording between two frames, so that its file goes too.
class StopOnSignals
{
public:
    StopOnSignals()
        : m_interrupt(std::signal(SIGINT, askStop))
        , m_terminate(std::signal(SIGTERM, askStop))
    { }
    ~StopOnSignals()
    {
        std::signal(SIGINT, m_interrupt);
        std::signal(SIGTERM, m_terminate);
    }
    StopOnSignals(const StopOnSignals &) = delete;
    StopOnSignals &operator=(const StopOnSignals &) = delete;

private:
    void (*m_interrupt)(int);
    void (*m_terminate)(int);
};

int wholeNumber(const std::string &text, int low, int high, const std::string &what)
{
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception &) {
        used = 0;
    }
    if (text.empty() || used != text.size() || value < low || value > high)
        throw std::invalid_argument(what + " must be a whole number from " + std::to_string(low)
                                    + " to " + std::to_string(high));
    return value;
}

std::string digitsOf(const std::string &text, size_t places, const std::string &what)
{
    if (text.empty() || text.size() > places
        || text.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument(what + " must be 1 to " + std::to_string(places) + " digits");
    return std::string(places - text.size(), '0') + text;
}

std::chrono::milliseconds dwellOf(const std::string &text)
{
    size_t used = 0;
    double seconds = -1;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception &) {
        used = 0;
    }
    if (text.empty() || used != text.size() || !(seconds >= 0 && seconds <= 3600))
        throw std::invalid_argument("--dwell must be a number of seconds from 0 to 3600");
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000 + 0.5));
}

// Two digits, a separator, two digits... as the pattern "dd:dd" gives them.
bool shaped(const std::string &text, const std::string &pattern)
{
    if (text.size() != pattern.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i])
            return false;
    }
    return true;
}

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
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

fb::TripOptions parse(const std::vector<std::string> &arguments)
{
    std::vector<std::string> args = arguments;
    fb::TripOptions o;
    std::string value;
    if (!fb::tool::TakeOption(args, "--data", o.dataDir))
        throw std::invalid_argument("give --data DIR");
    if (!fb::tool::TakeOption(args, "--route", value))
        throw std::invalid_argument("give --route R");
    o.route = digitsOf(value, 5, "--route");
    if (!fb::tool::TakeOption(args, "--section", value))
        throw std::invalid_argument("give --section S");
    o.section = digitsOf(value, 3, "--section");
    if (!fb::tool::TakeOption(args, "--out", o.out))
        throw std::invalid_argument("give --out FILE.mp4 or FILE.webm");
    const auto format = fb::VideoFormatOf(o.out);
    if (!format)
        throw std::invalid_argument("--out must end in .mp4 or .webm: " + o.out);
    o.format = *format;
    if (!fb::tool::TakeOption(args, "--tape-data", o.tapeDataDir))
        o.tapeDataDir = o.dataDir;
    if (fb::tool::TakeOption(args, "--settings", o.settingsPath)) {
        o.ownOptionsPath = fb::OwnOptionsPath(o.settingsPath);
    } else {
        o.settingsPath = defaultSettings();
        o.ownOptionsPath = fb::OwnOptionsPath(fb::SimulatorSettingsFile());
    }
    if (fb::tool::TakeOption(args, "--to", value))
        o.toRow = wholeNumber(value, 1, 301, "--to");
    if (fb::tool::TakeOption(args, "--dwell", value))
        o.dwell = dwellOf(value);
    o.lateNight = fb::tool::TakeFlag(args, "--late-night");
    if (fb::tool::TakeOption(args, "--scale", value))
        o.scale = wholeNumber(value, 1, 4, "--scale");
    if (fb::tool::TakeOption(args, "--fps", value))
        o.fps = wholeNumber(value, 1, 120, "--fps");
    if (fb::tool::TakeOption(args, "--start-time", value))
        setStartTime(value, o.start);
    if (fb::tool::TakeOption(args, "--date", value))
        setDate(value, o.start);
    o.withPanel = fb::tool::TakeFlag(args, "--with-panel");
    if (!args.empty())
        throw std::invalid_argument("unknown argument " + args.front());
    return o;
}

// Standard error carries the progress and the errors only: Qt's notes on the offscreen
// platform go.
void quietQt(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << "\n";
}

int record(fb::TripOptions options)
{
    std::error_code ec;
    if (!options.settingsPath.empty()
        && !std::filesystem::is_regular_file(options.settingsPath, ec)) {
        std::cerr << "fbtool video: cannot read " << options.settingsPath << "\n";
        return 1;
    }
    qInstallMessageHandler(quietQt);
    const fb::tool::OffscreenApp app;
    const StopOnSignals stopping;
    options.cancel = &stopAsked;
    std::vector<std::string> warnings;
    {
        fb::ProgressBar bar(stderr);
        fb::TripRecorder recorder(
            options,
            [&](const std::string &line) {
                bar.Clear();
                std::cout << line << '\n' << std::flush;
            },
            [&](double done, double planned) { bar.Update(done, planned); });
        try {
            recorder.Record();
        } catch (const fb::TripCancelled &) {
            bar.Clear();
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
    return record(parse(args));
}

const fb::tool::CommandRegistration reg {
    {"video",
     "  fbtool video --data DIR --route R --section S --out FILE.mp4|FILE.webm\n"
     "        [--tape-data DIR] [--settings FILE] [--to ROW] [--dwell SECONDS]\n"
     "        [--late-night] [--scale 1-4] [--fps N] [--start-time HH:MM]\n"
     "        [--date YYYY-MM-DD] [--with-panel]   a trip recorded as a video\n",
     run}};

} // namespace
