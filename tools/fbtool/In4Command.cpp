// fbtool in4: settings files.
#include "Command.h"

#include "platform/Clock.h"
#include "platform/FileReplacer.h"
#include "settings/IniCodec.h"
#include "settings/IniDump.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

// A first settings file for the bundled sample: its folders, chimes and plain ticket, and a
// scroll that looks like a real board. An existing file is never touched.
int runSample(std::vector<std::string> args)
{
    std::string dir;
    // args still begins with "sample", so a full command has four entries. TakeOption removes
    // --data and its value, and the last test, evaluated after it, expects "sample" and FILE to be
    // left.
    if (args.size() != 4 || !fb::tool::TakeOption(args, "--data", dir) || args.size() != 2) {
        std::cerr << "usage: fbtool in4 sample FILE --data DIR\n";
        return 2;
    }
    const std::string &file = args[1];
    std::error_code ec;
    // Finding the file is a success, so the command can be repeated without losing changed
    // settings.
    if (std::filesystem::exists(file, ec))
        return 0;
    // An absolute path keeps the settings valid whatever the working folder is later. Normalising
    // "data/." leaves a slash at the end and "data" leaves none, so the slash is added only where
    // it is lacking; the names below are appended directly.
    std::string folder = std::filesystem::absolute(dir, ec).lexically_normal().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    // Fields not set below keep the values that a new IniImage gives them.
    fb::IniImage image;
    fb::Settings &s = image.Options;
    s.FareDataDir = folder;
    s.TapeDataDir = folder;
    s.AutoTicketNumbers = 1;
    s.TicketNumberColor = {0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF};
    s.SelectSound[0] = folder + "sounds/route_set.wav";
    s.SelectSound[1] = folder + "sounds/key_click.wav";
    s.SelectSound[3] = folder + "sounds/pre_broadcast.wav";
    s.SelectSound[7] = folder + "sounds/step_chime.wav";
    s.TicketPluginFile = folder + "plain.4SP";
    // The date of the day on which the file is made, not one worked out anew at each start.
    s.TicketFixedDate = fb::YearMonthDayText(fb::SystemClock().Now());
    image.Ctrl.ScrollSpeed = 5;
    image.Ctrl.ScrollWait = 1500;
    image.Ctrl.PanelLeft = 0;
    image.Ctrl.PanelTop = 262 * 15; // under the board
    try {
        fb::FileReplacer().Replace(file, fb::EncodeIni(image));
    } catch (const fb::FileWriteError &e) {
        std::cerr << "fbtool in4: " << e.CannotWriteText() << "\n";
        return 1;
    } catch (const std::exception &e) {
        std::cerr << "fbtool in4: cannot write " << file << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

// Unlike a command that throws on wrong usage, this one prints the usage itself and returns 2. A
// file that cannot be read gives 1.
int run(const std::vector<std::string> &args)
{
    if (!args.empty() && args[0] == "sample")
        return runSample(args);
    if (args.size() != 2 || args[0] != "dump") {
        std::cerr << "usage: fbtool in4 dump FILE\n";
        return 2;
    }
    std::error_code ec;
    // Tested first because opening a folder as a stream can succeed on some systems and fail only
    // when reading.
    if (std::filesystem::is_directory(args[1], ec)) {
        std::cerr << "fbtool in4: " << args[1] << " is a folder, not a settings file\n";
        return 1;
    }
    std::ifstream in(args[1], std::ios::binary);
    if (!in) {
        std::cerr << "fbtool in4: cannot open " << args[1] << "\n";
        return 1;
    }
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::cerr << "fbtool in4: cannot read " << args[1] << "\n";
        return 1;
    }
    return fb::DumpIni(bytes, args[1], std::cout, std::cerr);
}

// One function serves both subcommands, so run tells them apart by args[0].
const fb::tool::CommandRegistration reg {
    {"in4",
     "  fbtool in4 dump FILE      list every field of a settings file\n"
     "  fbtool in4 sample FILE --data DIR   a first settings file for the sample (kept if "
     "present)\n",
     run}};

} // namespace
