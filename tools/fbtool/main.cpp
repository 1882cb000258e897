// fbtool: the command-line companion for fare data, announcement, settings and ticket files.
#include "Command.h"

#include <algorithm>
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

} // namespace fb::tool

namespace {

void printUsage(std::ostream &out)
{
    auto commands = fb::tool::Commands();
    std::sort(commands.begin(), commands.end(),
              [](const auto &a, const auto &b) { return a.name < b.name; });
    out << "usage:\n";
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
