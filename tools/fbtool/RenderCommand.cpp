// fbtool render: sets a route on the real board offscreen, as the operator would on the
// control panel, and writes the board as a PNG.
#include "Command.h"
#include "CommandParser.h"
#include "OffscreenApp.h"
#include "OptionValues.h"

#include "app/Session.h"
#include "board/BoardImage.h"
#include "board/Form1.h"
#include "controls/BoardLook.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "panel/frmCtl.h"
#include "resources/FontMap.h"
#include "route/RouteRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace {

// Messages go to the error stream; the command fails when there was one.
class PrintingMsgBox : public fb::MsgBox
{
public:
    // Nobody can answer a question here, so a box with other buttons than a lone Ok gets No.
    // render looks at shown after the start, after the route setting and after the stepping.
    fb::MsgResult Show(const std::string &text, const std::string &, fb::MsgIcon,
                       fb::MsgButtons buttons) override
    {
        std::string lines = text;
        // The file a missing route was looked for keeps its line; other messages take one.
        if (text.rfind(fb::NoRouteDataMessage, 0) == 0) {
            // at stays on the line feed just written and the search resumes there, so "a\r\nb"
            // becomes "a\nb" and later pairs are found too.
            for (size_t at = 0; (at = lines.find("\r\n", at)) != std::string::npos;)
                lines.replace(at, 2, "\n");
        } else {
            // Each character is replaced on its own, so a CR LF pair becomes two spaces.
            std::replace(lines.begin(), lines.end(), '\r', ' ');
            std::replace(lines.begin(), lines.end(), '\n', ' ');
        }
        std::cerr << "fbtool render: " << lines << "\n";
        ++shown;
        return buttons == fb::MsgButtons::Ok ? fb::MsgResult::Ok : fb::MsgResult::No;
    }
    // Counts over the whole run and is not reset between the steps.
    int shown = 0;
};

// Nobody watches the lamp test: pauses end at once, sounds are waited for.
class ImmediateWaiter : public fb::Waiter
{
public:
    // The length of the pause is ignored, but events still run, as they would during a real pause.
    void Sleep(int) override { QCoreApplication::processEvents(); }
    void LetEventsRun() override { QCoreApplication::processEvents(); }
    void WaitFor(const std::function<bool()> &finished) override
    {
        // Looks every 2 ms without running events, so finished has to turn true without this
        // thread's event loop, through another thread or the passing of time.
        while (!finished())
            QThread::msleep(2);
    }
};

// The command line after checking. Where 0 is a value the user may ask for and "not given" must
// differ from it, the default is -1.
struct RenderOptions
{
    std::string dataDir;
    std::string route;
    std::string section;
    int stop = 0; // 0: stay at the starting stop
    bool lateNight = false;
    std::string out;
    int advanceMs = 0;
    int scale = 1;
    // render clicks a backlight option only for 1 and 2; 0 leaves the panel as it started.
    int backlight = 0;
    int fillZero = -1; // -1: leave the digits' own rules
    int zeroMode = -1;
    int shift = -1;
    int numberStyle = 0;
    bool numberZeroPad = false;
    std::string ownOptionsPath;
    std::optional<fb::BoardLook> look; // none: the options file's
};

// The names must match those that parse takes. The ranges in these texts only inform the user;
// parse holds the limits that count.
void addOptions(fb::tool::CommandParser &parser)
{
    parser.AddOption("data", "DIR", "The fare and announcement data folder (required).");
    parser.AddOption("route", "R", "The route, 1 to 5 digits (required).");
    parser.AddOption("section", "S", "The section, as typed on the panel (required).");
    parser.AddOption("out", "BOARD.png", "The picture to write (required).");
    parser.AddOption("stop", "N", "Steps forward or back to row N after the setting.");
    parser.AddFlag("late-night", "Ticks 深夜料金 first: the fares doubled.");
    parser.AddOption("advance", "MS", "Lets a long stop name scroll MS milliseconds.");
    parser.AddOption("scale", "1-4",
                     "Draws at that many times the size, as a screen at that scale.");
    parser.AddOption("backlight", "0-2", "The backlight: OFF, ON1 or ON2.");
    parser.AddOption("fill-zero", "N", "All 40 fare digits' fill-zero rule, 0 to 4.");
    parser.AddOption("zero-mode", "M", "All 40 fare digits' zero mode, 0 to 3.");
    parser.AddOption("shift", "N", "All 40 fare digits' shift, 0 to 3.");
    parser.AddOption("number-style", "0-11", "The ticket-number captions' style.");
    parser.AddFlag("number-zero-pad", "Ticket-number captions padded with zeros.");
    parser.AddOption("look", "lcd|led", fb::tool::LookOptionHelp);
    fb::tool::AddSettingsOption(parser);
}

// A whole number option into value when it was given.
void takeNumber(const fb::tool::CommandParser &parser, const std::string &name, int low, int high,
                int &value)
{
    std::string text;
    // An option not given leaves value at its default, which render can then tell from a given
    // one. Both limits are allowed values: 1 and 4 stand for the 1-4 of --scale.
    if (parser.Take(name, text))
        value = fb::tool::WholeNumberOption("--" + name, text, low, high);
}

// The required options are looked at in the order data, route, section, out, and the first one
// missing is thrown as invalid_argument.
RenderOptions parse(const fb::tool::CommandParser &parser)
{
    RenderOptions o;
    std::string value;
    if (!parser.Take("data", o.dataDir))
        throw std::invalid_argument("give --data DIR");
    if (!parser.Take("route", value))
        throw std::invalid_argument("give --route R");
    // select reads one character for each list of List2, so a short route such as 12 has to arrive
    // here as five characters, 00012.
    o.route = fb::tool::PanelDigitsOption("--route", value, 5);
    if (!parser.Take("section", value))
        throw std::invalid_argument("give --section S");
    // The section goes through a number and back to text, so PanelDigitsOption gets it without
    // leading zeros and lays it out for the three lists of List3.
    o.section = fb::tool::PanelDigitsOption("--section",
                                            std::to_string(fb::tool::SectionOption(value)), 3);
    if (!parser.Take("out", o.out))
        throw std::invalid_argument("give --out FILE.png");
    // The default 0 lies outside the range, so it cannot be asked for and can safely mean that no
    // stepping is wanted.
    takeNumber(parser, "stop", 1, 301, o.stop);
    o.lateNight = parser.IsSet("late-night");
    takeNumber(parser, "advance", 0, 600000, o.advanceMs);
    takeNumber(parser, "scale", 1, 4, o.scale);
    takeNumber(parser, "backlight", 0, 2, o.backlight);
    takeNumber(parser, "fill-zero", 0, 4, o.fillZero);
    takeNumber(parser, "zero-mode", 0, 3, o.zeroMode);
    takeNumber(parser, "shift", 0, 3, o.shift);
    takeNumber(parser, "number-style", 0, 11, o.numberStyle);
    o.numberZeroPad = parser.IsSet("number-zero-pad");
    if (parser.Take("look", value))
        o.look = fb::tool::LookOption(value);
    o.ownOptionsPath = fb::tool::OwnOptionsPathOf(parser);
    // addOptions declares no positional argument, so anything left over is an error.
    const std::vector<std::string> rest = parser.Arguments();
    if (!rest.empty())
        throw std::invalid_argument("unknown argument " + rest.front());
    return o;
}

// The list at position i goes to the row given by character i: "005" selects rows 0, 0 and 5.
// digits must hold at least N characters from '0' to '9', as the PanelDigitsOption calls in parse
// are to provide.
template<size_t N> void select(const std::array<QListWidget *, N> &lists, const std::string &digits)
{
    for (size_t i = 0; i < N; ++i)
        lists[i]->setCurrentRow(digits[i] - '0');
}

// The rules a double click on a digit would give all 40 fare digits.
void applyDigitRules(fb::Form1 &board, const RenderOptions &o)
{
    // The fare digits are at the indexes 1 to 40; index 0 is left alone.
    for (int n = 1; n <= 40; ++n) {
        fb::M_Degit *degit = board.Degit[static_cast<size_t>(n)];
        // Zero is a real value for all three rules, so the tests are for >= 0 and only the default
        // -1 leaves a rule as it is.
        if (o.shift >= 0)
            degit->SetShift(static_cast<int16_t>(o.shift));
        if (o.fillZero >= 0)
            degit->SetFillZero(static_cast<int16_t>(o.fillZero));
        if (o.zeroMode >= 0)
            degit->SetZeroMode(static_cast<int16_t>(o.zeroMode));
    }
}

// Steps from the starting stop to row target; false when the route ends first.
bool stepTo(fb::Session &session, int target)
{
    for (;;) {
        // Rows count from 1 and CurStop from 0, so CurStop 2 is row 3.
        const int row = session.Route().CurStop + 1;
        if (row == target)
            return true;
        // The argument 1 steps forward and 0 back. From row 2 to target 5 this runs three times
        // with 1.
        session.Panel().Command2_Click(target > row ? 1 : 0);
        // A step that leaves the row unchanged means the route has no further row that way;
        // without this test a target past the end would keep the loop running forever.
        if (session.Route().CurStop + 1 == row)
            return false;
    }
}

// Returns 0 once the picture is written, and 1 after a message, a stop outside the route or a
// failed write. Options, digit rules and late-night fares are set before the route, and the
// picture is drawn last.
int render(const RenderOptions &o)
{
    // Qt needs the application before the session makes its widgets; declared first, it is
    // destroyed last.
    const fb::tool::OffscreenApp app;

    // A settings file that does not exist: the board starts with the model's defaults.
    QTemporaryDir scratch;
    // The seams hold pointers to the message box and the waiter, so both are declared before the
    // session and outlive it.
    PrintingMsgBox msgBox;
    ImmediateWaiter waiter;
    fb::SessionSeams seams;
    seams.msgBox = &msgBox;
    seams.waiter = &waiter;
    seams.iniPath = scratch.filePath(QStringLiteral("fbtool.in4")).toStdString();
    // The look the simulator's options choose.
    seams.ownOptionsPath = o.ownOptionsPath;
    fb::Session session(seams);
    session.Start();
    if (msgBox.shown)
        return 1;
    // After Start, so that --look wins over the look from the options file.
    if (o.look)
        session.Board().SetLook(*o.look);

    // The fields are changed through this reference before OptionsChanged is called, so that the
    // session acts on them together.
    fb::Settings &settings = session.OptionValues();
    settings.FareDataDir = o.dataDir;
    settings.TapeDataDir = o.dataDir;
    // parse has limited the style to 0 to 11, so narrowing to 16 bits loses nothing.
    settings.TicketNumberStyle = static_cast<int16_t>(o.numberStyle);
    settings.TicketNumberZeroPad = o.numberZeroPad ? 1 : 0;
    session.OptionsChanged();
    session.SetProp();
    fb::frmCtl &panel = session.Panel();
    if (o.backlight != 0)
        panel.Option4[static_cast<size_t>(o.backlight)]->click();
    applyDigitRules(session.Board(), o);
    // Ticked ahead of the route setting, so that the fares are set doubled. setChecked gives the
    // state outright, where click() would toggle it.
    panel.Check2->setChecked(o.lateNight);
    select(panel.List2, o.route);
    select(panel.List3, o.section);
    // Takes the rows selected above as the route setting, so both select calls must come first.
    panel.Command1_Click(0);
    if (msgBox.shown)
        return 1;
    if (o.stop != 0 && !stepTo(session, o.stop)) {
        std::cerr << "fbtool render: stop " << o.stop << " is outside the route (1 to "
                  << session.Route().StopCount << ")\n";
        return 1;
    }
    // Catches messages raised while stepping; the picture is then not written.
    if (msgBox.shown)
        return 1;
    // Moves the scrolling name on by the given time without waiting for it; the default is 0 ms.
    session.Board().ChimeiCtl->AdvanceScroll(o.advanceMs);

    const QImage picture = fb::RenderAtScale(session.Board(), o.scale);
    // The format is named here, so the ending of the --out name does not choose it.
    if (!picture.save(QString::fromStdString(o.out), "PNG")) {
        std::cerr << "fbtool render: cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

int run(const std::vector<std::string> &args)
{
    fb::tool::CommandParser parser("render",
                                   "Sets a route on the real board offscreen, as the control "
                                   "panel's lists and リセット do, and writes the board as a PNG.");
    addOptions(parser);
    // When Parse returns false there is nothing to render, and the exit status is 0.
    return parser.Parse(args) ? render(parse(parser)) : 0;
}

// Carries the name, the help text and run to the tool when this static object is constructed;
// nothing in this file calls run.
const fb::tool::CommandRegistration reg {
    {"render",
     "  fbtool render --data DIR --route R --section S --out BOARD.png [--stop N]\n"
     "        [--late-night] [--advance MS] [--scale 1-4] [--backlight 0-2]\n"
     "        [--fill-zero N] [--zero-mode M] [--shift N] [--number-style 0-11]\n"
     "        [--number-zero-pad] [--settings FILE]\n"
     "                                  the fare board after a route setting\n",
     run}};

} // namespace
