#include "CommandParser.h"

#include <QCoreApplication>

#include <iostream>
#include <stdexcept>

namespace fb::tool {

namespace {

// Words pass through the parser as Latin-1, which gives every byte back as it came: a file
// name need not be UTF-8.
QString word(const std::string &text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string bytes(const QString &text)
{
    return text.toLatin1().toStdString();
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The summary in lines of at most 79 characters, as the parser wraps the options.
QString wrapped(const QString &summary)
{
    QString text;
    qsizetype lineStart = 0;
    for (const QString &word : summary.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (text.size() > lineStart && text.size() - lineStart + 1 + word.size() > 79) {
            text += QLatin1Char('\n');
            lineStart = text.size();
        } else if (text.size() > lineStart) {
            text += QLatin1Char(' ');
        }
        text += word;
    }
    return text;
}

} // namespace

CommandParser::CommandParser(std::string command, const std::string &summary)
    : m_command(std::move(command))
    , m_help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."))
{
    m_parser.setApplicationDescription(wrapped(text(summary)));
    m_parser.addOption(m_help);
}

void CommandParser::AddOption(const std::string &name, const std::string &valueName,
                              const std::string &description)
{
    m_parser.addOption(QCommandLineOption(text(name), text(description), text(valueName)));
    m_takesValue[name] = true;
}

void CommandParser::AddFlag(const std::string &name, const std::string &description)
{
    m_parser.addOption(QCommandLineOption(text(name), text(description)));
    m_takesValue[name] = false;
}

void CommandParser::AddArgument(const std::string &name, const std::string &description,
                                const std::string &syntax)
{
    m_parser.addPositionalArgument(text(name), text(description), text(syntax));
}

// The command's options with their values first, then "--" and every other word, so that the
// parser never mistakes "-5" for an option. An option that ends args without its value goes
// into missing.
QStringList CommandParser::splitOptions(const std::vector<std::string> &args,
                                        std::string &missing) const
{
    QStringList options {QStringLiteral("fbtool")};
    QStringList others;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        const size_t equals = arg.find('=');
        const auto option = arg.rfind("--", 0) == 0
            ? m_takesValue.find(arg.substr(2, equals == std::string::npos ? equals : equals - 2))
            : m_takesValue.end();
        if (arg == "-h" || arg == "--help") {
            options << word(arg);
        } else if (option == m_takesValue.end()) {
            others << word(arg);
        } else {
            options << word(arg);
            if (option->second && equals == std::string::npos) {
                if (i + 1 == args.size())
                    missing = arg;
                else
                    options << word(args[++i]);
            }
        }
    }
    return options << QStringLiteral("--") << others;
}

bool CommandParser::Parse(const std::vector<std::string> &args)
{
    std::string missing;
    const bool parsed = m_parser.parse(splitOptions(args, missing));
    // Help comes before any mistake, so that it shows how to mend it.
    if (m_parser.isSet(m_help)) {
        std::cout << Usage();
        return false;
    }
    if (!missing.empty())
        throw std::invalid_argument(missing + " needs a value");
    if (!parsed)
        throw std::invalid_argument(m_parser.errorText().toStdString());
    const QStringList names = m_parser.optionNames();
    for (const QString &name : names) {
        if (names.count(name) > 1)
            throw std::invalid_argument("--" + name.toStdString() + " is given twice");
    }
    return true;
}

bool CommandParser::IsSet(const std::string &name) const
{
    return m_parser.isSet(text(name));
}

bool CommandParser::Take(const std::string &name, std::string &value) const
{
    if (!IsSet(name))
        return false;
    value = bytes(m_parser.value(text(name)));
    return true;
}

std::vector<std::string> CommandParser::Arguments() const
{
    std::vector<std::string> arguments;
    for (const QString &argument : m_parser.positionalArguments())
        arguments.push_back(bytes(argument));
    return arguments;
}

std::string CommandParser::Usage() const
{
    // The parser names the executable as it was called; the usage names the command.
    QString usage = m_parser.helpText();
    const qsizetype options = usage.indexOf(QLatin1String(" [options]"));
    usage = QStringLiteral("Usage: fbtool ") + text(m_command) + usage.mid(options);
    return usage.toStdString();
}

} // namespace fb::tool
