/*
 * Checks how the bytes of a tape file become records of a text and two 16-bit flags. It separates
 * two kinds of bad line: one whose fields cannot be split still gives a blank record, while a flag
 * that is not a valid number ends the reading with an error.
 */
#include "sound/TapeFile.h"

#include "base/ShiftJis.h"

#include <gtest/gtest.h>

namespace {

using fb::ReadTapeFile;

struct LineCase
{
    const char *name;
    std::string utf8Line;
    std::string text;
    int16_t step;
    int16_t sound;
};

TEST(TapeFile, EachLineGivesOneRecord)
{
    const LineCase cases[] = {
        {"plain", "次は駅前です,1,2", "次は駅前です", 1, 2},
        {"quoted with commas", "\"次は、市役所前、終点です\",0,3", "次は、市役所前、終点です", 0,
         3},
        {"doubled quote inside", "\"「\"\"特急\"\"」\",0,0", "「\"特急\"」", 0, 0},
        {"spaces around fields", "  発車します , -1 , 32767", "発車します", -1, 32767},
        {"empty flags read as 0", "止まります,,", "止まります", 0, 0},
        {"extra fields ignored", "ドアが閉まります,1,1,9", "ドアが閉まります", 1, 1},
        {"blank line", "", "", 0, 0},
        {"two fields only", "途中,1", "", 0, 0},
        {"unterminated quote", "\"閉じない,1,1", "", 0, 0},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are written in UTF-8, but the reader takes CP932 bytes and gives its texts
        // back in UTF-8.
        const auto content = ReadTapeFile(fb::ToCp932(c.utf8Line) + "\r\n");
        ASSERT_TRUE(content.ok()) << content.error;
        ASSERT_EQ(content.lineCount, 1);
        // Even a malformed line yields a record, which keeps record i on line i + 1.
        ASSERT_EQ(content.records.size(), 1u);
        EXPECT_EQ(content.records[0].Text, c.text);
        EXPECT_EQ(content.records[0].StepFlag, c.step);
        EXPECT_EQ(content.records[0].SoundFlag, c.sound);
    }
}

TEST(TapeFile, CountsLinesWhateverTheirEnding)
{
    // An ending closes a line and does not open another: one "\r\n" after the text gives 1 line,
    // two give 2. A lone "\r" counts as an ending too.
    struct Case
    {
        std::string bytes;
        int32_t lines;
    } cases[] = {
        {"", 0},
        {"a,0,0", 1},
        {"a,0,0\r\n", 1},
        {"a,0,0\r\nb,0,0\r\n", 2},
        {"a,0,0\nb,0,0\rc,0,0", 3},
        {"a,0,0\r\n\r\n", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto content = ReadTapeFile(c.bytes);
        EXPECT_TRUE(content.ok());
        EXPECT_EQ(content.lineCount, c.lines);
        EXPECT_EQ(content.records.size(), static_cast<size_t>(c.lines));
    }
}

TEST(TapeFile, ABadNumberStopsAtItsLine)
{
    // 40000 and -32769 are whole numbers, but lie outside the int16_t range of -32768 to 32767.
    for (const std::string bad : {"x", "1.5", "40000", "-32769", "1x"}) {
        SCOPED_TRACE(bad);
        const auto content = ReadTapeFile("a,1,1\r\nb,0," + bad + "\r\nc,0,0\r\n");
        EXPECT_FALSE(content.ok());
        // The count covers the whole file, although the records stop before the failed line.
        EXPECT_EQ(content.lineCount, 3);
        EXPECT_EQ(content.failedLine, 2);
        ASSERT_EQ(content.records.size(), 1u);
        EXPECT_EQ(content.records[0].Text, "a");
        EXPECT_NE(content.error.find("line 2"), std::string::npos) << content.error;
    }
}

} // namespace
