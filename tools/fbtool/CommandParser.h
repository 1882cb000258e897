#pragma once

#include <QCommandLineParser>

#include <map>
#include <string>
#include <vector>

namespace fb::tool {

// The options and arguments of one fbtool command, read by a QCommandLineParser that also
// writes the command's usage. Only the command's own options are options: any other word,
// "-5" and "--x" included, is an argument, so that negative numbers and free text reach the
// command as typed, and the command itself says what it makes of an argument too many.
class CommandParser
{
public:
    // command: the words after fbtool ("hy3 check"); summary: what it does, for the usage.
    CommandParser(std::string command, const std::string &summary);

    // An option with a value, "--name VALUE" or "--name=VALUE".
    void AddOption(const std::string &name, const std::string &valueName,
                   const std::string &description);
    // An option without a value.
    void AddFlag(const std::string &name, const std::string &description);
    // An argument as the usage shows it; syntax ("VALUE...") when it differs from the name.
    void AddArgument(const std::string &name, const std::string &description,
                     const std::string &syntax = {});

    // Reads args (the words after the command). False when help was asked for: the usage is
    // then on standard output. Throws std::invalid_argument for an option without its value, a
    // value given to a flag, or an option given twice.
    bool Parse(const std::vector<std::string> &args);

    bool IsSet(const std::string &name) const;
    // The option's value into value; false, with value untouched, when it was not given.
    bool Take(const std::string &name, std::string &value) const;
    // The arguments in the order given.
    std::vector<std::string> Arguments() const;
    std::string Usage() const;

private:
    QStringList splitOptions(const std::vector<std::string> &args, std::string &missing) const;

    std::string m_command;
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    std::map<std::string, bool> m_takesValue; // by option name
};

} // namespace fb::tool
