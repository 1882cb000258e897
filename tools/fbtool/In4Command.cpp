// fbtool in4: settings files.
#include "Command.h"
#include "CommandParser.h"

#include "platform/Clock.h"
#include "platform/FileReplacer.h"
#include "settings/IniCodec.h"
#include "settings/IniDump.h"
#include "settings/SampleSettings.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

// An existing file is never touched.
int runSample(const std::vector<std::string> &args)
{
    fb::tool::CommandParser parser("in4 sample",
                                   "Writes a first settings file for the sample route in DIR: its "
                                   "folders, chimes and plain ticket with the preview open. An "
                                   "existing file is kept.");
    parser.AddOption("data", "DIR", "The sample's folder (required).");
    parser.AddArgument("FILE", "The settings file to write.");
    if (!parser.Parse(args))
        return 0;
    std::string dir;
    const std::vector<std::string> arguments = parser.Arguments();
    // Both parts are required: the --data folder and exactly one FILE. This command prints its
    // usage and returns 2 itself, where the hy3 commands throw.
    if (!parser.Take("data", dir) || arguments.size() != 1) {
        std::cerr << "usage: fbtool in4 sample FILE --data DIR\n";
        return 2;
    }
    const std::string &file = arguments[0];
    std::error_code ec;
    // A file already there counts as success, so the command can be run repeatedly. With the error
    // code argument, a failed lookup does not throw; it reads as "not there" and the write below
    // is tried.
    if (std::filesystem::exists(file, ec))
        return 0;
    // Makes the folder absolute and drops "." and ".." steps, so it no longer depends on the
    // current folder. Run from /home, "x/../data" becomes "/home/data" and then "/home/data/".
    std::string folder = std::filesystem::absolute(dir, ec).lexically_normal().string();
    // Ends the folder with exactly one added slash if it has none. The empty test must come first,
    // since back() on an empty string is undefined.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    const fb::IniImage image
        = fb::SampleSettings(folder, fb::YearMonthDayText(fb::SystemClock().Now()));
    // Handlers are tried in order, so the one for FileWriteError, with its own wording, stands
    // before the general one. Either way the exit code is 1.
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

int dump(const std::string &path)
{
    std::error_code ec;
    // Tested before opening, because a folder can open as a stream on some systems and would then
    // look like an empty file.
    if (std::filesystem::is_directory(path, ec)) {
        std::cerr << "fbtool in4: " << path << " is a folder, not a settings file\n";
        return 1;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "fbtool in4: cannot open " << path << "\n";
        return 1;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. The iterators take raw bytes, so white space is kept.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::cerr << "fbtool in4: cannot read " << path << "\n";
        return 1;
    }
    // DumpIni's result becomes the exit code; the path goes along with the bytes, which no longer
    // carry it.
    return fb::DumpIni(bytes, path, std::cout, std::cerr);
}

// Returns 2 so that a caller can end with "return usage()", which keeps wrong usage apart from the
// 1 of a file that cannot be read.
int usage()
{
    std::cerr << "usage: fbtool in4 dump FILE\n";
    return 2;
}

int runDump(const std::vector<std::string> &args)
{
    fb::tool::CommandParser parser("in4 dump", "Lists every field of a settings file.");
    parser.AddArgument("FILE", "The settings file (.in4).");
    if (!parser.Parse(args))
        return 0;
    const std::vector<std::string> arguments = parser.Arguments();
    return arguments.size() == 1 ? dump(arguments[0]) : usage();
}

int run(const std::vector<std::string> &args)
{
    if (fb::tool::GroupHelp(args, "in4"))
        return 0;
    // With no arguments, begin() + 0 gives an empty rest instead of stepping past the end; both
    // tests below then fail and usage() answers.
    const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    if (!args.empty() && args[0] == "sample")
        return runSample(rest);
    if (!args.empty() && args[0] == "dump")
        return runDump(rest);
    return usage();
}

const fb::tool::CommandRegistration reg {
    {"in4",
     "  fbtool in4 dump FILE      list every field of a settings file\n"
     "  fbtool in4 sample FILE --data DIR   a first settings file for the sample (kept if "
     "present)\n",
     run}};

} // namespace
