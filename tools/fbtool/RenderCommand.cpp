// fbtool render: sets a route on the real board offscreen, as the operator would on the
// control panel, and writes the board as a PNG.
#include "Command.h"
#include "OffscreenApp.h"

#include "app/Session.h"
#include "board/BoardImage.h"
#include "board/Form1.h"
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
#include <stdexcept>

namespace {

// Messages go to the error stream; the command fails when there was one.
class PrintingMsgBox : public fb::MsgBox
{
public:
    fb::MsgResult Show(const std::string &text, const std::string &, fb::MsgIcon,
                       fb::MsgButtons buttons) override
    {
        std::string lines = text;
        // The file a missing route was looked for keeps its line; other messages take one.
        if (text.rfind(fb::NoRouteDataMessage, 0) == 0) {
            for (size_t at = 0; (at = lines.find("\r\n", at)) != std::string::npos;)
                lines.replace(at, 2, "\n");
        } else {
            std::replace(lines.begin(), lines.end(), '\r', ' ');
            std::replace(lines.begin(), lines.end(), '\n', ' ');
        }
        std::cerr << "fbtool render: " << lines << "\n";
        ++shown;
        return buttons == fb::MsgButtons::Ok ? fb::MsgResult::Ok : fb::MsgResult::No;
    }
    int shown = 0;
};

// Nobody watches the lamp test: pauses end at once, sounds are waited for.
class ImmediateWaiter : public fb::Waiter
{
public:
    void Sleep(int) override { QCoreApplication::processEvents(); }
    void LetEventsRun() override { QCoreApplication::processEvents(); }
    void WaitFor(const std::function<bool()> &finished) override
    {
        while (!finished())
            QThread::msleep(2);
    }
};

int number(const std::string &text, int low, int high, const std::string &what)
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

// "12" → "00012": the digits the operator picks in the panel's lists.
std::string digitsOf(const std::string &text, size_t places, const std::string &what)
{
    if (text.empty() || text.size() > places
        || text.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument(what + " must be 1 to " + std::to_string(places) + " digits");
    return std::string(places - text.size(), '0') + text;
}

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
    int backlight = 0;
    int fillZero = -1; // -1: leave the digits' own rules
    int zeroMode = -1;
    int shift = -1;
    int numberStyle = 0;
    bool numberZeroPad = false;
    std::string ownOptionsPath;
};

RenderOptions parse(const std::vector<std::string> &arguments)
{
    std::vector<std::string> args = arguments;
    RenderOptions o;
    std::string value;
    if (!fb::tool::TakeOption(args, "--data", o.dataDir))
        throw std::invalid_argument("give --data DIR");
    if (!fb::tool::TakeOption(args, "--route", value))
        throw std::invalid_argument("give --route R");
    o.route = digitsOf(value, 5, "--route");
    if (!fb::tool::TakeOption(args, "--section", value))
        throw std::invalid_argument("give --section S");
    o.section = digitsOf(std::to_string(fb::tool::SectionOption(value)), 3, "--section");
    if (!fb::tool::TakeOption(args, "--out", o.out))
        throw std::invalid_argument("give --out FILE.png");
    if (fb::tool::TakeOption(args, "--stop", value))
        o.stop = number(value, 1, 301, "--stop");
    o.lateNight = fb::tool::TakeFlag(args, "--late-night");
    if (fb::tool::TakeOption(args, "--advance", value))
        o.advanceMs = number(value, 0, 600000, "--advance");
    if (fb::tool::TakeOption(args, "--scale", value))
        o.scale = number(value, 1, 4, "--scale");
    if (fb::tool::TakeOption(args, "--backlight", value))
        o.backlight = number(value, 0, 2, "--backlight");
    if (fb::tool::TakeOption(args, "--fill-zero", value))
        o.fillZero = number(value, 0, 4, "--fill-zero");
    if (fb::tool::TakeOption(args, "--zero-mode", value))
        o.zeroMode = number(value, 0, 3, "--zero-mode");
    if (fb::tool::TakeOption(args, "--shift", value))
        o.shift = number(value, 0, 3, "--shift");
    if (fb::tool::TakeOption(args, "--number-style", value))
        o.numberStyle = number(value, 0, 11, "--number-style");
    o.numberZeroPad = fb::tool::TakeFlag(args, "--number-zero-pad");
    o.ownOptionsPath = fb::tool::TakeOwnOptionsPath(args);
    if (!args.empty())
        throw std::invalid_argument("unknown argument " + args.front());
    return o;
}

template<size_t N> void select(const std::array<QListWidget *, N> &lists, const std::string &digits)
{
    for (size_t i = 0; i < N; ++i)
        lists[i]->setCurrentRow(digits[i] - '0');
}

// The rules a double click on a digit would give all 40 fare digits.
void applyDigitRules(fb::Form1 &board, const RenderOptions &o)
{
    for (int n = 1; n <= 40; ++n) {
        fb::M_Degit *degit = board.Degit[static_cast<size_t>(n)];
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
        const int row = session.Route().CurStop + 1;
        if (row == target)
            return true;
        session.Panel().Command2_Click(target > row ? 1 : 0);
        if (session.Route().CurStop + 1 == row)
            return false;
    }
}

int render(const RenderOptions &o)
{
    const fb::tool::OffscreenApp app;

    // A settings file that does not exist: the board starts with the model's defaults.
    QTemporaryDir scratch;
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

    fb::Settings &settings = session.OptionValues();
    settings.FareDataDir = o.dataDir;
    settings.TapeDataDir = o.dataDir;
    settings.TicketNumberStyle = static_cast<int16_t>(o.numberStyle);
    settings.TicketNumberZeroPad = o.numberZeroPad ? 1 : 0;
    session.OptionsChanged();
    session.SetProp();
    fb::frmCtl &panel = session.Panel();
    if (o.backlight != 0)
        panel.Option4[static_cast<size_t>(o.backlight)]->click();
    applyDigitRules(session.Board(), o);
    panel.Check2->setChecked(o.lateNight);
    select(panel.List2, o.route);
    select(panel.List3, o.section);
    panel.Command1_Click(0);
    if (msgBox.shown)
        return 1;
    if (o.stop != 0 && !stepTo(session, o.stop)) {
        std::cerr << "fbtool render: stop " << o.stop << " is outside the route (1 to "
                  << session.Route().StopCount << ")\n";
        return 1;
    }
    if (msgBox.shown)
        return 1;
    session.Board().ChimeiCtl->AdvanceScroll(o.advanceMs);

    const QImage picture = fb::RenderAtScale(session.Board(), o.scale);
    if (!picture.save(QString::fromStdString(o.out), "PNG")) {
        std::cerr << "fbtool render: cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

int run(const std::vector<std::string> &args)
{
    return render(parse(args));
}

const fb::tool::CommandRegistration reg {
    {"render",
     "  fbtool render --data DIR --route R --section S --out BOARD.png [--stop N]\n"
     "        [--late-night] [--advance MS] [--scale 1-4] [--backlight 0-2]\n"
     "        [--fill-zero N] [--zero-mode M] [--shift N] [--number-style 0-11]\n"
     "        [--number-zero-pad] [--settings FILE]\n"
     "                                  the fare board after a route setting\n",
     run}};

} // namespace
