/*
 * Runs real system programs through ChildProcess and checks the result that Run returns once the
 * program has ended. A caller fills in the program, arguments, input and callbacks first, then
 * reads whether it started, its exit code and its separate outputs.
 */
#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Arguments reach the program as they are, whatever a shell would make of them.
TEST(ChildProcess, PassesEachArgumentWholeWithoutAShell)
{
    fb::ChildProcess child;
    child.program = "/usr/bin/printf";
    // printf repeats its format for every argument, so a bar closes each one; the empty last
    // argument shows as the second bar at the end.
    child.arguments = {"%s|", "a b", "$(touch /tmp/fb-no)", "; echo x", "'\"", ""};
    const auto result = child.Run();
    ASSERT_TRUE(result.started) << result.error;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "a b|$(touch /tmp/fb-no)|; echo x|'\"||");
}

TEST(ChildProcess, FeedsTheInputAndKeepsEachOutputApart)
{
    // More than a pipe holds, both ways at once: neither side may wait on the other.
    std::string input;
    // The shift binds tighter than the comparison, so the limit is 1048576 bytes.
    for (int i = 0; input.size() < 1 << 20; ++i)
        input += std::to_string(i) + "\n";
    fb::ChildProcess child;
    child.program = "/bin/sh";
    child.arguments = {"-c", "cat; echo noise >&2; echo trace >&3; exit 3"};
    child.input = input;
    child.collectDescriptor3 = true;
    const auto result = child.Run();
    ASSERT_TRUE(result.started) << result.error;
    EXPECT_EQ(result.exitCode, 3);
    // Compared outside EXPECT_EQ so that a failure prints a size, not a megabyte of text.
    EXPECT_TRUE(result.output == input) << result.output.size() << " bytes";
    EXPECT_EQ(result.errors, "noise\n");
    EXPECT_EQ(result.descriptor3, "trace\n");
}

TEST(ChildProcess, AProgramThatReadsNothingOrCannotRunEndsCleanly)
{
    // Its input's pipe breaks; that must not end this process.
    fb::ChildProcess quitter;
    quitter.program = "/bin/true";
    quitter.input = std::string(1 << 20, 'x');
    const auto quit = quitter.Run();
    EXPECT_TRUE(quit.started);
    EXPECT_EQ(quit.exitCode, 0);

    fb::ChildProcess missing;
    missing.program = "/nonexistent/open_jtalk";
    const auto none = missing.Run();
    EXPECT_FALSE(none.started);
    EXPECT_NE(none.error.find("/nonexistent/open_jtalk"), std::string::npos) << none.error;
    EXPECT_FALSE(fb::IsExecutableFile(missing.program));
    // This file exists but has no execute permission, so existence alone is not enough.
    EXPECT_FALSE(fb::IsExecutableFile("/etc/passwd"));
    EXPECT_TRUE(fb::IsExecutableFile("/bin/sh"));
}

TEST(ChildProcess, CancellingKillsTheProgram)
{
    fb::ChildProcess child;
    child.program = "/bin/sleep";
    child.arguments = {"600"};
    int asked = 0;
    // Answers false the first time and true from the second on, so the program is killed after Run
    // has begun polling.
    child.cancelled = [&asked] { return ++asked > 1; };
    const auto result = child.Run();
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.exitCode, -1) << "ended by a signal";
}

} // namespace
