#pragma once

#include "app/TripDriver.h"
#include "controls/BoardLook.h"
#include "platform/Clock.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace fb {

// What the program is asked to do for this run.
struct ProgramOptions
{
    QString dataDir; // the fare and tape data folders for this run; empty: the saved ones
    QString settingsFile; // empty: the usual place
    QString route; // typed on the keypad after start-up, then its リセット; empty: none
    QString section;
    int scale = 1; // the board window N times its size
    bool fullScreen = false;
    std::optional<BoardLook> look; // for this run; none: the options file's
    bool noSound = false;
    bool control = false; // listen for commands on a local socket
    QString controlSocket; // where; empty: fareboard.sock in the user's runtime folder
    bool play = false; // the trip player drives the route by itself
    TripPlan trip; // what it plays: --route and --section, --to, the stays, --loop
    std::optional<LocalTime> startTime; // the time of day at start-up; none: the machine's
};

// The command line read: the options of a run, or an answer to print and an exit status
// (0 for --help and --version on standard output, 2 for a mistake with the usage on
// standard error).
struct CommandLine
{
    ProgramOptions options;
    std::optional<int> exitStatus;
    QString text;
};

// Reads the arguments (the program first). Qt's own options, such as -platform NAME, are
// left for the application. Needs no application, so that the help and the version need no
// display.
CommandLine ParseCommandLine(const QStringList &arguments);
// The same from main()'s arguments.
CommandLine ReadCommandLine(int argc, char **argv);
// Prints the answer of a command line that ends the program.
void PrintAnswer(const CommandLine &line);

} // namespace fb
