// The parser of a command: its own options wherever they stand, every other word an argument as
// typed, and a usage named after the command.
#include "CommandParser.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <stdexcept>

namespace fb::tool {
namespace {

using Words = std::vector<std::string>;

// The parser is no value: it holds the one QCommandLineParser.
struct DegitLike : CommandParser
{
    // The two words of the command name appear in the usage as typed after the program's name.
    // Options are declared without their dashes, and the third text of AddArgument is the form the
    // usage line shows, here VALUE... for a repeated argument.
    DegitLike()
        : CommandParser("degit render", "Draws digits.")
    {
        AddOption("keta", "N", "The number of digits.");
        AddOption("shift", "N", "The shift.");
        AddFlag("bold", "Bold.");
        AddArgument("OUT.png", "The picture.");
        AddArgument("VALUE", "A value.", "VALUE...");
    }
};

// The text Parse printed on standard output.
struct CapturedOutput
{
    // m_text is declared before m_old, so its buffer already exists when this initializer hands it
    // to std::cout. Swapping the two members would pass on a buffer that is not constructed yet.
    CapturedOutput()
        : m_old(std::cout.rdbuf(m_text.rdbuf()))
    { }
    // Gives std::cout its own buffer back before m_text is destroyed; otherwise later output would
    // go to a dead buffer.
    ~CapturedOutput() { std::cout.rdbuf(m_old); }
    std::string text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf *m_old;
};

// Only --keta is declared here, so it takes 3 with it and everything else stays. The undeclared
// --x is no error at this level, and -- is kept as a word instead of ending the options.
TEST(CommandParser, NegativeNumbersAndUnknownWordsAreArgumentsInTheirOrder)
{
    DegitLike parser;
    ASSERT_TRUE(parser.Parse({"d.png", "-5", "--keta", "3", "-1", "--x", "-", "--", "120"}));
    EXPECT_EQ(parser.Arguments(), (Words {"d.png", "-5", "-1", "--x", "-", "--", "120"}));
    std::string keta;
    EXPECT_TRUE(parser.Take("keta", keta));
    EXPECT_EQ(keta, "3");
}

TEST(CommandParser, AnOptionTakesTheNextWordWhateverItLooksLike)
{
    struct Case
    {
        Words args;
        std::string shift;
    };
    const Case cases[] = {
        {{"--shift", "-1"}, "-1"}, {{"--shift", "--bold"}, "--bold"},
        {{"--shift=-2"}, "-2"},    {{"--shift="}, ""},
        {{"--shift", ""}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.front());
        DegitLike parser;
        ASSERT_TRUE(parser.Parse(c.args));
        // A start value that no case expects shows that Take really wrote the empty string for
        // --shift= and for an empty next word.
        std::string shift = "unset";
        EXPECT_TRUE(parser.Take("shift", shift));
        EXPECT_EQ(shift, c.shift);
        // In the second case --bold is the value of --shift, so the flag must not count as set
        // too.
        EXPECT_FALSE(parser.IsSet("bold"));
        EXPECT_TRUE(parser.Arguments().empty());
    }
}

// Take returns false and leaves the variable alone when the option was not given, so a caller puts
// the default in first.
TEST(CommandParser, AbsentOptionsLeaveTheirDefault)
{
    DegitLike parser;
    ASSERT_TRUE(parser.Parse({"d.png", "--bold"}));
    std::string keta = "4";
    EXPECT_FALSE(parser.Take("keta", keta));
    EXPECT_EQ(keta, "4");
    EXPECT_TRUE(parser.IsSet("bold"));
}

TEST(CommandParser, MisusedOptionsAreRefusedByName)
{
    struct Case
    {
        Words args;
        std::string says;
    };
    const Case cases[] = {
        {{"d.png", "--keta"}, "--keta needs a value"},
        {{"--keta", "3", "--keta", "4"}, "--keta is given twice"},
        {{"--bold", "--bold"}, "--bold is given twice"},
        {{"--bold=yes"}, "bold"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.says);
        DegitLike parser;
        try {
            parser.Parse(c.args);
            // Reached only when Parse accepted the words; the catch below then has nothing to
            // check.
            ADD_FAILURE() << "taken";
        } catch (const std::invalid_argument &e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(CommandParser, BytesThatAreNoUtf8ComeBackAsGiven)
{
    // The last escape ends at the dot, which is no hex digit, so the text is four bytes and then
    // ".hy3". The byte 0xFF in the next call can never occur in UTF-8.
    const std::string shiftJis = "\x93\x8c\x8b\x9e.hy3"; // 東京 in Shift-JIS
    DegitLike parser;
    ASSERT_TRUE(parser.Parse({shiftJis, "--keta", "\xff"}));
    EXPECT_EQ(parser.Arguments(), Words {shiftJis});
    std::string keta;
    parser.Take("keta", keta);
    EXPECT_EQ(keta, "\xff");
}

TEST(CommandParser, HelpPrintsTheUsageOfTheCommandAndStops)
{
    for (const char *help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        DegitLike parser;
        const CapturedOutput output;
        // The --keta after the help word has no value and would be refused on its own. Help wins:
        // Parse prints the usage and returns false instead of throwing.
        EXPECT_FALSE(parser.Parse({"d.png", help, "--keta"}));
        const std::string usage = output.text();
        // Searching backwards from position 0 can only match at the start, so this tests how the
        // usage begins.
        EXPECT_EQ(usage.rfind("Usage: fbtool degit render [options] OUT.png VALUE...\n"
                              "Draws digits.\n",
                              0),
                  0u)
            << usage;
        for (const char *shown : {"--keta <N>", "The number of digits.", "--bold", "OUT.png"})
            EXPECT_NE(usage.find(shown), std::string::npos) << shown;
        EXPECT_EQ(usage, parser.Usage());
    }
}

} // namespace
} // namespace fb::tool
