/*
 * Hands argument lists to ParseCommandLine and checks the three things that come back: an exit
 * status when the program is to end at once, the text to print, and the options for a run that
 * goes on. An exitStatus that tests false means the run goes on, so that is asserted before the
 * options are looked at. Short command lines stand as strings in tables, cut at their spaces by
 * words, and parse puts the program's path in front.
 */
#include "app/CommandLine.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

CommandLine parse(QStringList args)
{
    args.prepend(QStringLiteral("/opt/bin/fareboard"));
    return ParseCommandLine(args);
}

// Empty parts are dropped, so "" gives no arguments at all. An argument that is empty or holds a
// space cannot be written this way and needs a list.
QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(CommandLine, HelpAndVersionAnswerAndEnd)
{
    const CommandLine help = parse({QStringLiteral("--help")});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.text.startsWith(QStringLiteral("Usage: fareboard [options]")))
        << help.text.toStdString();
    EXPECT_TRUE(help.text.contains(QStringLiteral("--fullscreen")));
    const CommandLine version = parse({QStringLiteral("--version")});
    EXPECT_EQ(version.exitStatus, 0);
    // FB_VERSION is joined to the literals beside it, so it must itself be a string literal. The
    // newline pins the end of the number: 1.2 would not pass for 1.20.
    EXPECT_TRUE(version.text.startsWith(QStringLiteral("fareboard " FB_VERSION "\n")))
        << version.text.toStdString();
    EXPECT_TRUE(version.text.contains(QStringLiteral("\"Mei\"")));
}

TEST(CommandLine, ReadsEveryOptionAndLeavesQtItsOwn)
{
    test::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    // The arguments -platform offscreen, --style=fusion and -reverse are Qt's, mixed in among the
    // program's own; they must pass without being taken for mistakes, as --bogus is further down.
    // The settings file run.in4 does not exist yet: it is enough that its folder does.
    const CommandLine line
        = parse({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--data"),
                 folder, QStringLiteral("--settings"), folder + QStringLiteral("/run.in4"),
                 QStringLiteral("--route"), QStringLiteral("12"), QStringLiteral("--section"),
                 QStringLiteral("5"), QStringLiteral("--scale"), QStringLiteral("3"),
                 QStringLiteral("--style=fusion"), QStringLiteral("--fullscreen"),
                 QStringLiteral("--no-sound"), QStringLiteral("-reverse"), QStringLiteral("--look"),
                 QStringLiteral("led")});
    ASSERT_FALSE(line.exitStatus) << line.text.toStdString();
    const ProgramOptions &o = line.options;
    EXPECT_EQ(o.dataDir, folder);
    EXPECT_EQ(o.settingsFile, folder + QStringLiteral("/run.in4"));
    EXPECT_EQ(o.route, QStringLiteral("12"));
    EXPECT_EQ(o.section, QStringLiteral("5"));
    EXPECT_EQ(o.scale, 3);
    EXPECT_TRUE(o.fullScreen);
    EXPECT_TRUE(o.noSound);
    EXPECT_EQ(o.look, BoardLook::Led);

    const CommandLine plain = parse({});
    ASSERT_FALSE(plain.exitStatus);
    EXPECT_EQ(plain.options.scale, 1);
    EXPECT_FALSE(plain.options.fullScreen || plain.options.noSound || plain.options.look);
    EXPECT_TRUE(plain.options.route.isEmpty() && plain.options.dataDir.isEmpty());
}

TEST(CommandLine, TheControlChannelOnlyWhenAskedFor)
{
    struct Case
    {
        const char *args;
        bool control;
        const char *socket;
    };
    // Naming a socket turns the channel on by itself, as the third row shows; --control alone
    // leaves the socket's path empty.
    const Case cases[] = {
        {"", false, ""},
        {"--control", true, ""},
        {"--control-socket /run/x/board.sock", true, "/run/x/board.sock"},
        {"--control --control-socket here.sock", true, "here.sock"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args);
        const CommandLine line = parse(words(c.args));
        ASSERT_FALSE(line.exitStatus) << line.text.toStdString();
        EXPECT_EQ(line.options.control, c.control);
        EXPECT_EQ(line.options.controlSocket, QString::fromUtf8(c.socket));
    }
    EXPECT_EQ(parse({QStringLiteral("--control-socket")}).exitStatus, 2);
    EXPECT_EQ(parse({QStringLiteral("--control-socket="), QStringLiteral("--control")}).exitStatus,
              2);
}

TEST(CommandLine, ThePlayersOptionsMakeItsPlan)
{
    const CommandLine line = parse(words("--route 12 --section 3 --play --dwell 2.5 --timetable "
                                         "--minutes-column 41 --speed 10 --loop --to 9 "
                                         "--start-time 07:45"));
    ASSERT_FALSE(line.exitStatus) << line.text.toStdString();
    const ProgramOptions &o = line.options;
    EXPECT_TRUE(o.play);
    EXPECT_EQ(o.trip.route, "12");
    EXPECT_EQ(o.trip.section, "3");
    // Given in seconds with a fraction and kept in milliseconds: 2.5 becomes 2500.
    EXPECT_EQ(o.trip.dwell, std::chrono::milliseconds(2500));
    EXPECT_EQ(o.trip.minutesColumn, 41);
    EXPECT_EQ(o.trip.speed, 10.0);
    EXPECT_TRUE(o.trip.loop);
    EXPECT_EQ(o.trip.toRow, 9);
    ASSERT_TRUE(o.startTime);
    EXPECT_EQ(std::make_pair(o.startTime->hour, o.startTime->minute), std::make_pair(7, 45));

    const CommandLine plain = parse(words("--play"));
    ASSERT_FALSE(plain.exitStatus);
    EXPECT_EQ(plain.options.trip.dwell, std::chrono::milliseconds(5000));
    EXPECT_FALSE(plain.options.trip.loop || plain.options.startTime);
    EXPECT_EQ(plain.options.trip.minutesColumn, 0);
    EXPECT_TRUE(plain.options.trip.route.empty()) << "the entry on the panel is played";
}

TEST(CommandLine, MistakesGiveTheUsageAndStatus2)
{
    // Some rows hold a good option without the one it depends on: --section without --route,
    // --loop or --dwell without --play, --speed without --timetable. Others are just past a limit,
    // such as 24:00, or badly written: 7:45 is refused where 07:45 is accepted above.
    const char *const cases[] = {
        "--scale 0",
        "--scale 5",
        "--scale two",
        "--route 1a",
        "--route 12 --section x",
        "--section 3",
        "--bogus",
        "stray",
        "--data /nonexistent/folder",
        "--settings /nonexistent/folder/x.in4",
        "--route",
        "--look neon",
        "--loop",
        "--dwell 3",
        "--play --dwell -1",
        "--play --dwell 3601",
        "--play --timetable",
        "--play --minutes-column 40 --timetable",
        "--play --speed 2",
        "--play --timetable --minutes-column 41 --speed 0",
        "--play --to 0",
        "--start-time 24:00",
        "--start-time 7:45",
    };
    for (const char *c : cases) {
        SCOPED_TRACE(c);
        const CommandLine line = parse(words(c));
        EXPECT_EQ(line.exitStatus, 2);
        EXPECT_TRUE(line.text.startsWith(QStringLiteral("fareboard: "))) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains(QStringLiteral("Usage: fareboard [options]")));
    }
}

} // namespace
} // namespace fb
