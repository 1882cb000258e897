// fbtool ticket: checks a ticket plug-in and draws a ticket to a picture.
#include "Command.h"

#include "companion/Kel4.h"
#include "companion/TicketPlugin.h"
#include "platform/Clock.h"
#include "preview/PlgInfoLines.h"
#include "resources/FontMap.h"

#include <QGuiApplication>
#include <QImage>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace {

// Drawing text needs a GUI application; a command run from a shell has none yet.
std::unique_ptr<QGuiApplication> makeApplication()
{
    // Null means that an application exists already and the caller owns nothing. Otherwise the
    // caller must hold the result for as long as it draws.
    if (QCoreApplication::instance())
        return nullptr;
    // The platform is read when the application is constructed, so it must be set before that. A
    // value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and the argv pointer, so these must outlive this
    // function. Hence they are static.
    static int argc = 1;
    static char name[] = "fbtool";
    static char *argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    fb::InstallFontSubstitutions();
    return app;
}

long number(const std::string &option, const std::string &text, long lo, long hi)
{
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char *end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The end pointer must have reached the terminator: "12x" stops at the x and is refused. Empty
    // text needs its own test, because there the end pointer is at the terminator too.
    if (text.empty() || *end != '\0' || errno == ERANGE || v < lo || v > hi)
        throw std::invalid_argument(option + " needs a whole number from " + std::to_string(lo)
                                    + " to " + std::to_string(hi) + ", not '" + text + "'");
    return v;
}

// A folder given for a plug-in file, said as such rather than as a file that is missing.
bool isFolder(const std::string &path)
{
    std::error_code ec;
    // A path that cannot be examined gives false, which leaves the message to the plug-in loader.
    if (!std::filesystem::is_directory(path, ec))
        return false;
    std::cerr << path << ": is a folder, not a ticket plug-in\n";
    return true;
}

int check(std::vector<std::string> args)
{
    if (args.size() != 1)
        throw std::invalid_argument("usage: fbtool ticket check FILE");
    if (isFolder(args[0]))
        return 1;
    // Held until the function returns, so that the application exists during the loading and the
    // query below.
    auto app = makeApplication();
    std::string error;
    if (!fb::LoadTicketPlugin(args[0], &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    fb::PlgInfo info {};
    fb::Kel4_GetPlgInfo(args[0], info);
    for (const std::string &line : fb::PlgInfoLines(info))
        std::cout << line << "\n";
    return 0;
}

int draw(std::vector<std::string> args)
{
    // Route and company start with the text of their defaults, so they go through the same number
    // checks as given values. Stop has none here, because its default depends on the ticket
    // number.
    std::string stopName, ticket, date, time, route = "0", stop, company = "-1", out;
    const bool haveName = fb::tool::TakeOption(args, "--stop-name", stopName);
    const bool haveTicket = fb::tool::TakeOption(args, "--ticket", ticket);
    const bool haveDate = fb::tool::TakeOption(args, "--date", date);
    const bool haveTime = fb::tool::TakeOption(args, "--time", time);
    fb::tool::TakeOption(args, "--route", route);
    const bool haveStop = fb::tool::TakeOption(args, "--stop", stop);
    fb::tool::TakeOption(args, "--company", company);
    const bool haveOut = fb::tool::TakeOption(args, "--out", out);
    if (args.size() != 1 || !haveName || !haveTicket || !haveOut)
        throw std::invalid_argument("usage: fbtool ticket draw FILE --stop-name NAME --ticket N "
                                    "[--date D] [--time T] [--route R] [--stop S] "
                                    "[--company C] --out PNG");
    // The limits are those of int16_t, so the cast cannot change the value. All numbers are
    // checked before the plug-in is loaded.
    const auto ticketNo = static_cast<int16_t>(number("--ticket", ticket, -32768, 32767));
    // Without --stop the ticket number serves as the stop number too: --ticket 12 alone gives 12
    // for both.
    const auto stopNo
        = haveStop ? static_cast<int16_t>(number("--stop", stop, -32768, 32767)) : ticketNo;
    // The lowest value is written as a subtraction because 2147483648 does not fit a 32-bit long,
    // and the minus sign is applied only after the literal has its type.
    const auto routeNo
        = static_cast<int32_t>(number("--route", route, -2147483647L - 1, 2147483647L));
    const auto companyNo = static_cast<int16_t>(number("--company", company, -1, 32767));

    if (isFolder(args[0]))
        return 1;
    auto app = makeApplication();
    std::string error;
    const auto plugin = fb::LoadTicketPlugin(args[0], &error);
    if (!plugin) {
        std::cerr << error << "\n";
        return 1;
    }
    // The clock is read once, so a date and a time that are both filled in belong to the same
    // moment, even around midnight.
    const fb::LocalTime now = fb::SystemClock().Now();
    if (!haveDate)
        date = fb::MonthDayYearText(now);
    if (!haveTime)
        time = fb::HourMinuteSecondText(now);
    // This refers into the loaded plug-in, which plugin holds. The picture takes its size in
    // pixels from there.
    const fb::PlgInfo &info = plugin->description.info;
    QImage image(info.PrevWidth, info.PrevHeight, QImage::Format_RGB32);
    // A new QImage has undefined contents, so whatever the plug-in leaves undrawn would be random
    // without this.
    image.fill(Qt::white);
    fb::Kel4_DrawSeiriken(args[0], image, stopName, date, time, routeNo, ticketNo, stopNo,
                          companyNo);
    if (!image.save(QString::fromStdString(out), "PNG")) {
        std::cerr << out << ": cannot be written\n";
        return 1;
    }
    return 0;
}

int run(const std::vector<std::string> &args)
{
    if (args.empty())
        throw std::invalid_argument("give check or draw");
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "check")
        return check(rest);
    if (args[0] == "draw")
        return draw(rest);
    throw std::invalid_argument("unknown subcommand '" + args[0] + "'");
}

const fb::tool::CommandRegistration reg {
    {"ticket",
     "  fbtool ticket check FILE\n"
     "  fbtool ticket draw FILE --stop-name NAME --ticket N [--date D] [--time T] [--route R]\n"
     "                    [--stop S] [--company C] --out PNG\n",
     run}};

} // namespace
