/*
 * Feeds bytes to a LineSplitter and drains it through Next until it gives nothing more. A finished
 * line comes out without its LF or CR LF, and an unfinished one stays buffered. Once a line passes
 * the limit given at construction, Overlong is set and no line comes out.
 */
#include "remote/LineSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb {
namespace {

std::vector<std::string> drain(LineSplitter &lines)
{
    std::vector<std::string> out;
    while (auto line = lines.Next())
        out.push_back(*line);
    return out;
}

TEST(LineSplitter, GivesWholeLinesHoweverTheBytesArrive)
{
    LineSplitter lines(100);
    const std::string stream = "{\"cmd\":\"next\"}\r\n\n{\"cmd\":\"back\"}\n{\"cmd\":";
    std::vector<std::string> got;
    for (char c : stream) {
        lines.Feed(&c, 1);
        for (const std::string &line : drain(lines))
            got.push_back(line);
    }
    // The empty string is the bare LF that follows the first CR LF.
    EXPECT_EQ(got, (std::vector<std::string> {"{\"cmd\":\"next\"}", "", "{\"cmd\":\"back\"}"}));
    EXPECT_FALSE(lines.HasLine());
    EXPECT_EQ(lines.Buffered(), 7u) << "the incomplete line waits";
}

TEST(LineSplitter, RefusesALinePastTheLimitEvenBeforeItEnds)
{
    struct Case
    {
        const char *name;
        std::string bytes;
        bool overlong;
    };
    // The limit counts the text without its ending, so 8 characters and a CR, 9 bytes in all, must
    // not count as over-long yet: an LF may follow.
    const std::string full(8, 'x');
    const Case cases[] = {
        {"at the limit", full + "\n", false},
        {"at the limit, CR LF", full + "\r\n", false},
        {"at the limit, its CR still to come", full + "\r", false},
        {"one past the limit", full + "x\n", true},
        {"one past the limit, no end yet", full + "xx", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LineSplitter lines(8);
        lines.Feed(c.bytes.data(), c.bytes.size());
        const std::vector<std::string> got = drain(lines);
        EXPECT_EQ(lines.Overlong(), c.overlong);
        if (c.overlong) {
            EXPECT_TRUE(got.empty());
        }
    }

    // Ten characters pass the limit of 8, and even the well-formed line behind them is held back.
    LineSplitter lines(8);
    const std::string after = full + "xx\n{\"cmd\":\"next\"}\n";
    lines.Feed(after.data(), after.size());
    EXPECT_TRUE(drain(lines).empty()) << "nothing after an over-long line counts";
}

} // namespace
} // namespace fb
