// fbtool: the command-line companion for fare data, announcement, settings and ticket files.
#include "Command.h"
#include "CommandParser.h"

#include "app/InstallPaths.h"
#include "settings/OwnOptionsCodec.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace fb::tool {

// The list is a local static, built at the first call. The registrations are globals in several
// files whose order of construction is not fixed, so a plain global list might not exist yet when
// the first one adds to it.
std::vector<Command> &Commands()
{
    static std::vector<Command> commands;
    return commands;
}

CommandRegistration::CommandRegistration(Command command)
{
    Commands().push_back(std::move(command));
}

// Looks at the first argument only, so "ticket check --help" returns false here and reaches the
// parser of check.
bool GroupHelp(const std::vector<std::string> &args, const std::string &group)
{
    if (args.empty() || (args[0] != "--help" && args[0] != "-h"))
        return false;
    std::cout << "usage:\n";
    for (const Command &command : Commands()) {
        if (command.name == group)
            std::cout << command.usage;
    }
    std::cout << "Each command answers --help with its options.\n";
    return true;
}

// Makes the last folder of the path only, and succeeds if it is there already. On failure, error
// holds the text to show.
bool MakeOutputFolder(const std::string &folder, std::string &error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path = fs::absolute(folder, ec).lexically_normal();
    if (fs::is_directory(path, ec))
        return true;
    if (fs::exists(path, ec)) {
        error = folder + " is not a folder";
        return false;
    }
    // A path ending in a slash has no file name: for "/work/out/" the first parent_path gives
    // "/work/out" and the second "/work".
    const fs::path parent
        = path.has_filename() ? path.parent_path() : path.parent_path().parent_path();
    if (!fs::is_directory(parent, ec)) {
        error = "cannot make " + folder + ": its folder " + parent.string() + " does not exist";
        return false;
    }
    // A folder that has appeared since the checks above also counts as success.
    if (!fs::create_directory(path, ec) && !fs::is_directory(path)) {
        error = "cannot make " + folder + ": " + ec.message();
        return false;
    }
    return true;
}

void AddSettingsOption(CommandParser &parser)
{
    parser.AddOption("settings", "FILE",
                     "The simulator's settings file: the options of our own beside it choose "
                     "the look and the voice (the simulator's own by default).");
}

void AddVoiceOptions(CommandParser &parser)
{
    parser.AddOption("engine", "openjtalk|espeak",
                     "The speech engine instead of the options file's.");
    parser.AddOption("voice", "FILE", "Open JTalk's HTS voice instead of the options file's.");
}

// An absent --engine skips the check, so the caller's own value is not tested.
void TakeVoiceOptions(const CommandParser &parser, std::string &engine, std::string &voiceFile)
{
    if (parser.Take("engine", engine) && engine != "openjtalk" && engine != "espeak")
        throw std::invalid_argument("--engine must be openjtalk or espeak");
    parser.Take("voice", voiceFile);
}

// Needs a parser that was given the option by AddSettingsOption.
std::string OwnOptionsPathOf(const CommandParser &parser)
{
    std::string settings;
    if (!parser.Take("settings", settings))
        settings = SimulatorSettingsFile();
    return OwnOptionsPath(settings);
}

} // namespace fb::tool

namespace {

void printUsage(std::ostream &out)
{
    // Sorted as a copy, which leaves the registered list alone and makes the usage independent of
    // the order of registration.
    auto commands = fb::tool::Commands();
    std::sort(commands.begin(), commands.end(),
              [](const auto &a, const auto &b) { return a.name < b.name; });
    out << "usage:\n"
        << "  fbtool --version\n";
    for (const auto &command : commands)
        out << command.usage;
}

} // namespace

int main(int argc, char **argv)
{
    // The count is tested first, because argv[1] is null without arguments and must not become a
    // string.
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        // Help that was asked for is a success on standard output; a missing command is an error
        // on standard error.
        printUsage(argc < 2 ? std::cerr : std::cout);
        return argc < 2 ? 2 : 0;
    }
    const std::string group = argv[1];
    if (group == "--version") {
        std::cout << "fbtool " << FB_VERSION << "\n";
        return 0;
    }
    for (const auto &command : fb::tool::Commands()) {
        if (command.name != group)
            continue;
        try {
            // At least two entries are certain here, so the range is valid, and empty when only
            // the command was given.
            return command.run(std::vector<std::string>(argv + 2, argv + argc));
        } catch (const std::exception &e) {
            std::cerr << "fbtool " << group << ": " << e.what() << "\n";
            return 2;
        }
    }
    std::cerr << "fbtool: unknown command '" << group << "'\n";
    printUsage(std::cerr);
    return 2;
}
