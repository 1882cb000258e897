/*
 * Runs the fbtool program as a user would and judges it by its exit code, its output and the files
 * it leaves. Each test works in its own TempDir, where fbtool() also puts what the program prints.
 */
#include "base/ShiftJis.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using fb::test::TempDir;

std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int fbtool(const TempDir &dir, const std::string &args)
{
    // The single quotes keep paths with spaces in one piece, but a path holding a quote would
    // break the command. Each call overwrites out.txt and err.txt, so they must be read before the
    // next one.
    const std::string command = std::string("'") + FBTOOL_PATH + "' " + args + " >'"
        + dir.file("out.txt") + "' 2>'" + dir.file("err.txt") + "'";
    const int status = std::system(command.c_str());
    // A program ended by a signal has no exit code; -1 matches none of the expected ones.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FbtoolTape, BuildMakesTheShiftJisFileThatCheckReads)
{
    TempDir dir;
    std::ofstream(dir.file("src.csv"), std::ios::binary)
        << "\"毎度、ご利用ありがとうございます。\",0,1\n\"次は、駅前です。\",1,0\n";
    ASSERT_EQ(
        fbtool(dir, "tape build '" + dir.file("src.csv") + "' '" + dir.file("12tp.csv") + "'"), 0)
        << slurp(dir.file("err.txt"));
    EXPECT_EQ(
        slurp(dir.file("12tp.csv")),
        fb::ToCp932("\"毎度、ご利用ありがとうございます。\",0,1\r\n\"次は、駅前です。\",1,0\r\n"));
    ASSERT_EQ(fbtool(dir, "tape check '" + dir.file("12tp.csv") + "'"), 0);
    EXPECT_EQ(slurp(dir.file("out.txt")),
              "1\t0\t1\t毎度、ご利用ありがとうございます。\n2\t1\t0\t次は、駅前です。\n");

    // The UTF-8 form itself is refused by check, with the way out.
    EXPECT_EQ(fbtool(dir, "tape check '" + dir.file("src.csv") + "'"), 1);
    const std::string error = slurp(dir.file("err.txt"));
    EXPECT_NE(error.find("the simulator reads announcement files in Shift-JIS"), std::string::npos);
    EXPECT_NE(error.find("fbtool tape build"), std::string::npos);
}

TEST(FbtoolTape, ABadSourceWritesNothing)
{
    TempDir dir;
    const std::pair<std::string, std::string> cases[] = {
        {"a,0,0\n\nb,1,70000\n", "src.csv:3: the sound flag \"70000\""},
        {"a,0,0\n\n\"次は、𠮷野家前です\",1,0\n", "src.csv:3: the text holds \"𠮷\""},
    };
    std::ofstream(dir.file("out.csv")) << "old";
    for (const auto &[text, message] : cases) {
        SCOPED_TRACE(text);
        std::ofstream(dir.file("src.csv"), std::ios::binary) << text;
        EXPECT_EQ(
            fbtool(dir, "tape build '" + dir.file("src.csv") + "' '" + dir.file("out.csv") + "'"),
            1);
        const std::string error = slurp(dir.file("err.txt"));
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_EQ(slurp(dir.file("out.csv")), "old");
    }
}

} // namespace
