#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace fb::tool {

// One fbtool subcommand group ("hy3", "render", ...). args excludes the program and the group.
struct Command
{
    std::string name;
    std::string usage; // one line per form, shown by `fbtool --help`
    std::function<int(const std::vector<std::string> &args)> run;
};

std::vector<Command> &Commands();

// Registers a command at start-up: `static const CommandRegistration reg{{"hy3", ..., run}};`
struct CommandRegistration
{
    explicit CommandRegistration(Command command);
};

// Reads "--name value" from args; returns false when absent. Throws std::invalid_argument for
// "--name" without a value.
bool TakeOption(std::vector<std::string> &args, const std::string &name, std::string &value);
// Reads a "--flag" without value.
bool TakeFlag(std::vector<std::string> &args, const std::string &name);
// The section of a "--section" value as route setting takes it from the panel: 0 and below
// are 1, 301 and above are 300. Throws std::invalid_argument for anything but a whole number.
int16_t SectionOption(const std::string &text);
// A folder for pictures: made when missing, but only inside a folder that exists, so that a
// mistyped path makes no tree of folders. False with the reason in error.
bool MakeOutputFolder(const std::string &folder, std::string &error);

// The options file of our own a command takes: beside "--settings FILE" when given, else beside
// the simulator's settings file.
std::string TakeOwnOptionsPath(std::vector<std::string> &args);

} // namespace fb::tool
