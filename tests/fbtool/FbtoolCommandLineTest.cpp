// fbtool's command line as a user meets it: every group and command explains itself, a negative
// number is a value, a wrong use is a usage error, and a normal run says nothing but its output.
#include "support/FbtoolRun.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

namespace fb {
namespace {

// Runs the built program through run and reads back what it printed. The two output files have
// fixed names in dir, so out and err speak of the latest run and must be read before the next one.
// Each test gets its own fixture, and with it its own dir.
class FbtoolCommandLine : public ::testing::Test
{
protected:
    int run(const std::string &args) { return test::RunFbtool(FBTOOL_PATH, dir, args); }
    std::string out() const { return test::Slurp(dir.file("out.txt")); }
    std::string err() const { return test::Slurp(dir.file("err.txt")); }
    // The single quotes keep the shell from splitting the path; a name with a single quote in it
    // would end them early.
    std::string quoted(const std::string &name) const { return "'" + dir.file(name) + "'"; }

    test::TempDir dir;
};

// "hy3 check", "render"...: the commands of the overview, by the words before their arguments.
std::set<std::string> commandsOf(const std::string &overview)
{
    std::set<std::string> commands;
    // The second word is optional and must start with a small letter, so a line "  fbtool hy3
    // check FILE" gives "hy3 check", while "  fbtool render --data" gives just "render". The
    // second group keeps its leading space, which is why the two can simply be joined.
    static const std::regex form(R"(^  fbtool ([a-z0-9]+)( [a-z][a-z-]*)?( |$))");
    std::istringstream lines(overview);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, form))
            commands.insert(m[1].str() + m[2].str());
    }
    return commands;
}

TEST_F(FbtoolCommandLine, EveryGroupAndCommandAnswersHelpOnStandardOutput)
{
    ASSERT_EQ(run("--help"), 0);
    const std::set<std::string> commands = commandsOf(out());
    // Without this floor, an overview the pattern no longer fits would give an empty set, and the
    // loop below would pass without checking anything.
    ASSERT_GT(commands.size(), 20u) << out();
    for (const std::string &command : commands) {
        SCOPED_TRACE(command);
        EXPECT_EQ(run(command + " --help"), 0) << err();
        // The space after the command keeps a longer name with the same beginning from matching.
        EXPECT_EQ(out().rfind("Usage: fbtool " + command + " ", 0), 0u) << out();
        EXPECT_NE(out().find("  -h, --help"), std::string::npos) << out();
        EXPECT_EQ(err(), "");

        // A command of one word has no space, so substr returns it whole and the group checks are
        // skipped; "hy3 check" gives the group "hy3".
        const std::string group = command.substr(0, command.find(' '));
        if (group == command)
            continue;
        EXPECT_EQ(run(group + " -h"), 0) << err();
        EXPECT_EQ(out().rfind("usage:\n", 0), 0u) << out();
        EXPECT_NE(out().find("  fbtool " + command + " "), std::string::npos) << out();
    }
}

TEST_F(FbtoolCommandLine, ANegativeNumberIsAValueNotAnOption)
{
    ASSERT_EQ(run("degit render " + quoted("minus.png") + " -5 120"), 0) << err();
    // Here -5 follows an option that takes a value, so it becomes the value of --keta and fails on
    // the range, not as an unknown option.
    ASSERT_EQ(run("degit render " + quoted("plus.png") + " --keta -5 5 120"), 2);
    EXPECT_NE(err().find("--keta must be a whole number from 1 to 15, not '-5'"), std::string::npos)
        << err();
    ASSERT_EQ(run("degit render " + quoted("plus.png") + " 5 120"), 0) << err();
    EXPECT_NE(test::Slurp(dir.file("minus.png")), test::Slurp(dir.file("plus.png")))
        << "the minus sign is lit";
}

TEST_F(FbtoolCommandLine, AWrongUseIsAUsageErrorThatSaysWhatIsWrong)
{
    // Every case must end with code 2, start its error text with says and leave standard output
    // empty. Where says is only the command's prefix, the rest of the message is left open.
    struct Case
    {
        std::string args;
        std::string says;
    };
    const Case cases[] = {
        {"render --data", "fbtool render: --data needs a value"},
        {"render --data d --route 1 --section 1 --out b.png --bogus",
         "fbtool render: unknown argument --bogus"},
        {"render --data d --route 1 --route 2", "fbtool render: --route is given twice"},
        {"render --late-night=yes", "fbtool render: "},
        {"hy3 check a b", "fbtool hy3: usage: fbtool hy3 check FILE [--section N]"},
        {"video --data d --route 1 --section 1 --out t.mp4 --dwell 5s",
         "fbtool video: --dwell must be a number of seconds from 0 to 3600, not '5s'"},
        {"hy3 bogus", "fbtool hy3: unknown hy3 command 'bogus'"},
        {"bogus --help", "fbtool: unknown command 'bogus'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(run(c.args), 2);
        EXPECT_EQ(err().rfind(c.says, 0), 0u) << err();
        EXPECT_EQ(out(), "");
    }
}

TEST_F(FbtoolCommandLine, RenderSaysNothingOnANormalRun)
{
    test::Hy3Builder().numberedStops(3).write(dir.file("3.hy3"));
    // Qt notes the missing runtime folder of a session without one, as under a service.
    const std::string noRuntimeFolder = "-u XDG_RUNTIME_DIR '" FBTOOL_PATH "' ";
    // The command is put together here because env has to stand before the program. It sends the
    // output to the same two files that out and err read.
    const std::string command = "env " + noRuntimeFolder + "render --data " + quoted("")
        + " --route 3 --section 1 --stop 2 --out " + quoted("board.png") + " >'"
        + dir.file("out.txt") + "' 2>'" + dir.file("err.txt") + "'";
    // std::system returns a wait status, which is 0 only for a normal exit with code 0.
    ASSERT_EQ(std::system(command.c_str()), 0) << err();
    EXPECT_EQ(err(), "");
    EXPECT_EQ(out(), "");
    // A PNG file starts with the byte 0x89 and then the letters PNG, hence the offset of 1. An
    // empty file would make substr throw, which fails the test as well.
    EXPECT_EQ(test::Slurp(dir.file("board.png")).substr(1, 3), "PNG");
}

} // namespace
} // namespace fb
