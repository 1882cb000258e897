/*
 * Checks the path from a hand-written UTF-8 tape source to the Shift-JIS file: ParseTapeSource
 * gives records, EncodeTapeFile turns them into bytes, and ReadTapeFile must read the same records
 * back. The other tests look at the errors of the first two steps, which name the line at fault.
 */
#include "sound/TapeSource.h"

#include "sound/TapeFile.h"
#include "sound/TapeWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(TapeSource, BuildsTheFileTheSimulatorReads)
{
    // The source mixes a byte order mark, both line endings, a blank line, spaces and a plus sign
    // around flags, and a last line with no ending. The blank line gives no record, hence three.
    const auto source = fb::ParseTapeSource("\xEF\xBB\xBF\"次は、駅前です。\",1,0\r\n"
                                            "\n"
                                            "\"「\"\"特急\"\"」\", -1 , +2\n"
                                            "発車します,0,32767");
    ASSERT_TRUE(source.ok()) << source.error;
    ASSERT_EQ(source.records.size(), 3u);
    std::string bytes;
    // An empty result means success; otherwise it holds the line and the message.
    ASSERT_FALSE(fb::EncodeTapeFile(source.records, bytes));
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // The first line feed must directly follow a carriage return, even though the source also used
    // bare ones.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    const fb::TapeFileContent tape = fb::ReadTapeFile(bytes);
    ASSERT_TRUE(tape.ok()) << tape.error;
    ASSERT_EQ(tape.records.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tape.records[i].Text, source.records[i].Text);
        EXPECT_EQ(tape.records[i].StepFlag, source.records[i].StepFlag);
        EXPECT_EQ(tape.records[i].SoundFlag, source.records[i].SoundFlag);
    }
    EXPECT_EQ(tape.records[1].Text, "「\"特急\"」");
    EXPECT_EQ(tape.records[1].StepFlag, -1);
}

TEST(TapeSource, BadLinesAreNamed)
{
    struct Case
    {
        std::string text;
        int line;
        std::string error;
    } cases[] = {
        {"a,1,1\nb,1,40000\n", 2, "the sound flag \"40000\" is not a whole number"},
        {"a,1.5,1\n", 1, "the step flag \"1.5\""},
        {"a,x,1\n", 1, "the step flag \"x\""},
        {"a,,1\n", 1, "the step flag \"\""},
        {"a,1\n", 1, "a line needs three fields"},
        {"次は, 駅前です,1,1\n", 1, "more than three fields"},
        {"\"a,1,1\n", 1, "a quoted field is not closed"},
        {"a,1,1\n\n\x82\xA0,1,1\n", 3, "the line is not UTF-8 text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto source = fb::ParseTapeSource(c.text);
        EXPECT_EQ(source.errorLine, c.line);
        // Only the start of the message is compared, so a case may give just its opening words.
        EXPECT_EQ(source.error.substr(0, c.error.size()), c.error);
    }
}

TEST(TapeSource, ATextShiftJisCannotHoldIsNamed)
{
    std::string bytes;
    const auto error
        = fb::EncodeTapeFile({{"次は、駅前です", 1, 0}, {"次は、𠮷野家前です", 1, 0}}, bytes);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 2);
    EXPECT_EQ(error->message, "the text holds \"𠮷\", which Shift-JIS cannot hold");
    EXPECT_EQ(fb::FirstCharacterNotInCp932("駅前"), "");
}

} // namespace
