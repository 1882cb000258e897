// fbtool: the command-line companion for fare data, announcement, settings and ticket files.
#include "Command.h"

#include "app/InstallPaths.h"
#include "route/RouteRules.h"
#include "settings/OwnOptionsCodec.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace fb::tool {

std::vector<Command> &Commands()
{
    static std::vector<Command> commands;
    return commands;
}

CommandRegistration::CommandRegistration(Command command)
{
    Commands().push_back(std::move(command));
}

bool TakeOption(std::vector<std::string> &args, const std::string &name, std::string &value)
{
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end())
        return false;
    if (it + 1 == args.end())
        throw std::invalid_argument(name + " needs a value");
    value = *(it + 1);
    args.erase(it, it + 2);
    return true;
}

bool TakeFlag(std::vector<std::string> &args, const std::string &name)
{
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end())
        return false;
    args.erase(it);
    return true;
}

int16_t SectionOption(const std::string &text)
{
    const size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (text.size() == sign || text.find_first_not_of("0123456789", sign) != std::string::npos)
        throw std::invalid_argument("--section must be a whole number, not '" + text + "'");
    if (text[0] == '-')
        return ClampSection(0);
    // Read as route setting reads the panel's digits: the value stops at the 16-bit top.
    return ClampSection(SectionValue(text.substr(sign)));
}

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
    const fs::path parent
        = path.has_filename() ? path.parent_path() : path.parent_path().parent_path();
    if (!fs::is_directory(parent, ec)) {
        error = "cannot make " + folder + ": its folder " + parent.string() + " does not exist";
        return false;
    }
    if (!fs::create_directory(path, ec) && !fs::is_directory(path)) {
        error = "cannot make " + folder + ": " + ec.message();
        return false;
    }
    return true;
}

std::string TakeOwnOptionsPath(std::vector<std::string> &args)
{
    std::string settings;
    if (!TakeOption(args, "--settings", settings))
        settings = SimulatorSettingsFile();
    return OwnOptionsPath(settings);
}

} // namespace fb::tool

namespace {

void printUsage(std::ostream &out)
{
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
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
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
