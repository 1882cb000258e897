#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace fb::tool {

class CommandParser;

// One fbtool subcommand group ("hy3", "render", ...). args excludes the program and the group.
struct Command
{
    std::string name;
    std::string usage; // one line per form, shown by `fbtool --help` and `fbtool GROUP --help`
    std::function<int(const std::vector<std::string> &args)> run;
};

std::vector<Command> &Commands();

// Registers a command at start-up: `static const CommandRegistration reg{{"hy3", ..., run}};`
struct CommandRegistration
{
    explicit CommandRegistration(Command command);
};

// True when args asks a group for help ("--help" or "-h" first): its usage is then on
// standard output.
bool GroupHelp(const std::vector<std::string> &args, const std::string &group);
// A folder for pictures: made when missing, but only inside a folder that exists, so that a
// mistyped path makes no tree of folders. False with the reason in error.
bool MakeOutputFolder(const std::string &folder, std::string &error);

// "--settings FILE" for a command that takes the options file of our own beside it.
void AddSettingsOption(CommandParser &parser);
// That options file: beside "--settings FILE" when given, else beside the simulator's settings
// file.
std::string OwnOptionsPathOf(const CommandParser &parser);
// "--engine openjtalk|espeak" and "--voice FILE" for a command that speaks.
void AddVoiceOptions(CommandParser &parser);
// This run's engine and voice file in place of the options file's: left as they are when not
// given; an engine of another name is a usage error.
void TakeVoiceOptions(const CommandParser &parser, std::string &engine, std::string &voiceFile);

} // namespace fb::tool
