// fbtool ticket: checks a ticket plug-in and draws a ticket to a picture.
#include "Command.h"
#include "CommandParser.h"
#include "OffscreenApp.h"
#include "OptionValues.h"

#include "companion/Kel4.h"
#include "companion/TicketPlugin.h"
#include "platform/Clock.h"
#include "preview/PlgInfoLines.h"
#include "resources/FontMap.h"

#include <QGuiApplication>
#include <QImage>

#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// Drawing text needs a GUI application; a command run from a shell has none yet.
std::unique_ptr<QGuiApplication> makeApplication()
{
    // Qt allows one application object per process, so an existing one is kept and the caller just
    // holds a null pointer.
    if (QCoreApplication::instance())
        return nullptr;
    // The platform is chosen while QGuiApplication is constructed, so this has to come first. A
    // platform already named in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    fb::tool::DropOffscreenNotes();
    // QGuiApplication keeps references to argc and argv for as long as it lives, so they are
    // static rather than locals of this function.
    static int argc = 1;
    static char name[] = "fbtool";
    static char *argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    fb::InstallFontSubstitutions();
    return app;
}

// A folder given for a plug-in file, said as such rather than as a file that is missing.
bool isFolder(const std::string &path)
{
    // With an error code the test does not throw: a path that is missing or cannot be looked at
    // counts as no folder, and the loader is left to report it.
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec))
        return false;
    std::cerr << path << ": is a folder, not a ticket plug-in\n";
    return true;
}

// Returns 1 when the file cannot be used. A wrong command line is thrown instead, which main turns
// into exit code 2.
int check(const std::vector<std::string> &given)
{
    fb::tool::CommandParser parser("ticket check",
                                   "Reads a ticket plug-in and prints what the options dialog "
                                   "lists of it.");
    parser.AddArgument("FILE", "The ticket plug-in (.4SP).");
    if (!parser.Parse(given))
        return 0;
    const std::vector<std::string> args = parser.Arguments();
    if (args.size() != 1)
        throw std::invalid_argument("usage: fbtool ticket check FILE");
    if (isFolder(args[0]))
        return 1;
    auto app = makeApplication();
    std::string error;
    if (!fb::LoadTicketPlugin(args[0], &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    // Zeroed first, so that a field left unfilled by the call below does not hold garbage.
    fb::PlgInfo info {};
    fb::Kel4_GetPlgInfo(args[0], info);
    for (const std::string &line : fb::PlgInfoLines(info))
        std::cout << line << "\n";
    return 0;
}

// The options of ticket draw, shown in its usage.
void addDrawOptions(fb::tool::CommandParser &parser)
{
    parser.AddOption("stop-name", "NAME", "The boarding stop's name (required).");
    parser.AddOption("ticket", "N", "The ticket number (required).");
    parser.AddOption("date", "D", "The date printed (today by default).");
    parser.AddOption("time", "T", "The time printed (now by default).");
    parser.AddOption("route", "R", "The route number (0 by default).");
    parser.AddOption("stop", "S", "The stop number (the ticket number by default).");
    parser.AddOption("company", "C", "The company number (-1, none, by default).");
    parser.AddOption("out", "PNG", "The picture to write (required).");
}

int draw(const std::vector<std::string> &given)
{
    fb::tool::CommandParser parser("ticket draw", "Draws one ticket of a plug-in as a PNG.");
    addDrawOptions(parser);
    parser.AddArgument("FILE", "The ticket plug-in (.4SP).");
    if (!parser.Parse(given))
        return 0;
    // The results of Take for route and company are not looked at below: the texts set here are
    // what gets parsed when those options are absent.
    std::string stopName, ticket, date, time, route = "0", stop, company = "-1", out;
    const bool haveName = parser.Take("stop-name", stopName);
    const bool haveTicket = parser.Take("ticket", ticket);
    const bool haveDate = parser.Take("date", date);
    const bool haveTime = parser.Take("time", time);
    parser.Take("route", route);
    const bool haveStop = parser.Take("stop", stop);
    parser.Take("company", company);
    const bool haveOut = parser.Take("out", out);
    const std::vector<std::string> args = parser.Arguments();
    if (args.size() != 1 || !haveName || !haveTicket || !haveOut)
        throw std::invalid_argument("usage: fbtool ticket draw FILE --stop-name NAME --ticket N "
                                    "[--date D] [--time T] [--route R] [--stop S] "
                                    "[--company C] --out PNG");
    using fb::tool::WholeNumberOption;
    // The bounds are those of int16_t, so a number within them passes the cast unchanged.
    const auto ticketNo
        = static_cast<int16_t>(WholeNumberOption("--ticket", ticket, -32768, 32767));
    // With --ticket 12 and no --stop, the stop number is 12 too.
    const auto stopNo = haveStop
        ? static_cast<int16_t>(WholeNumberOption("--stop", stop, -32768, 32767))
        : ticketNo;
    const auto routeNo = static_cast<int32_t>(
        WholeNumberOption("--route", route, std::numeric_limits<int32_t>::min(),
                          std::numeric_limits<int32_t>::max()));
    const auto companyNo = static_cast<int16_t>(WholeNumberOption("--company", company, -1, 32767));

    // The numbers have been parsed by now, so a bad one is reported before the file is touched.
    if (isFolder(args[0]))
        return 1;
    // Declared before the plug-in and the image, so it is destroyed after them.
    auto app = makeApplication();
    std::string error;
    const auto plugin = fb::LoadTicketPlugin(args[0], &error);
    if (!plugin) {
        std::cerr << error << "\n";
        return 1;
    }
    // Read once, so that a date and a time both left to default belong to the same moment, even
    // around midnight.
    const fb::LocalTime now = fb::SystemClock().Now();
    if (!haveDate)
        date = fb::MonthDayYearText(now);
    if (!haveTime)
        time = fb::HourMinuteSecondText(now);
    // Refers into what plugin holds, so plugin must stay in scope while info is used.
    const fb::PlgInfo &info = plugin->description.info;
    QImage image(info.PrevWidth, info.PrevHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill, whatever the ticket leaves undrawn
    // would show them.
    image.fill(Qt::white);
    fb::Kel4_DrawSeiriken(args[0], image, stopName, date, time, routeNo, ticketNo, stopNo,
                          companyNo);
    // The format is named, so the file is a PNG whatever ending --out has.
    if (!image.save(QString::fromStdString(out), "PNG")) {
        std::cerr << out << ": cannot be written\n";
        return 1;
    }
    return 0;
}

int run(const std::vector<std::string> &args)
{
    if (fb::tool::GroupHelp(args, "ticket"))
        return 0;
    if (args.empty())
        throw std::invalid_argument("give check or draw");
    // The check above guarantees a first element. For "check a.4SP" the rest is just "a.4SP".
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "check")
        return check(rest);
    if (args[0] == "draw")
        return draw(rest);
    throw std::invalid_argument("unknown subcommand '" + args[0] + "'");
}

// Constructed before main starts, which puts the command in the list that main searches.
const fb::tool::CommandRegistration reg {
    {"ticket",
     "  fbtool ticket check FILE\n"
     "  fbtool ticket draw FILE --stop-name NAME --ticket N [--date D] [--time T] [--route R]\n"
     "                    [--stop S] [--company C] --out PNG\n",
     run}};

} // namespace
