/*
 * Takes fare records through their two forms, CSV text and HY3 bytes, and checks that nothing is
 * lost on the way. FareCsvLine writes a record as a row, ParseFareCsv reads rows back along with
 * the line each began on, and EncodeHy3 turns records into bytes again. Reading and encoding
 * report a failure through an optional error, which stays empty on success.
 */
#include "route/FareCsv.h"
#include "route/Hy3Reader.h"
#include "route/Hy3Writer.h"

#include "support/Hy3Builder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fb {
namespace {

// The count has to be read first, because ReadRecords is told how many records follow. The checks
// are EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<FareRecord> readHy3(const std::string &bytes)
{
    std::istringstream in(bytes);
    Hy3Reader reader(in, "");
    int16_t count = 0;
    std::vector<FareRecord> records;
    EXPECT_TRUE(reader.ReadCount(count));
    EXPECT_TRUE(reader.ReadRecords(count, records, 1000));
    return records;
}

std::vector<FareCsvRow> parse(const std::string &csv, std::optional<FareCsvError> &error)
{
    std::istringstream in(csv);
    std::vector<FareCsvRow> rows;
    error = ParseFareCsv(in, rows);
    return rows;
}

TEST(FareCsv, DumpThenBuildGivesBackTheSameBytes)
{
    // The names cover what CSV has to quote or keep: Shift_JIS text, nothing at all, a comma with
    // quotes, a line break and outer spaces. The cells include the first, the last (150) and both
    // ends of the 16-bit range.
    const std::string bytes
        = test::Hy3Builder()
              .stop("\x8E\x73\x96\xF0\x8F\x8A\x91\x4F", 1, {{1, 170}, {40, -1}, {150, -32768}})
              .stop("", 0)
              .stop("A,\"B\"", -7, {{2, 32767}})
              .stop("two\r\nlines", 3)
              .stop(" padded ", 4)
              .bytes();
    std::string csv;
    for (const FareRecord &record : readHy3(bytes))
        csv += FareCsvLine(record) + "\n";
    // Searching from position 0 alone makes this a test of how the text starts. The name is now
    // UTF-8, and unset cells are written as 0.
    EXPECT_EQ(csv.rfind("市役所前,1,170,0,0,", 0), 0u) << csv;

    std::optional<FareCsvError> error;
    const auto rows = parse(csv, error);
    ASSERT_FALSE(error) << error->message;
    std::vector<FareRecord> records;
    for (const auto &row : rows)
        records.push_back(row.record);
    std::string rebuilt;
    ASSERT_FALSE(EncodeHy3(records, rebuilt));
    EXPECT_EQ(rebuilt, bytes);
    EXPECT_EQ(rows[2].line, 3);
    EXPECT_EQ(rows[4].line, 6); // the quoted line break counts
}

TEST(FareCsv, HandWrittenRows)
{
    // Old spreadsheets end lines in CR alone.
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        std::optional<FareCsvError> error;
        const auto rows
            = parse("\xEF\xBB\xBF駅前,1,170" + end + end + "\"バス,停\",2, -1 ,,5", error);
        ASSERT_FALSE(error) << error->message;
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].record.Name, "駅前");
        EXPECT_EQ(rows[0].record.Cell(1), 170);
        EXPECT_EQ(rows[0].record.Cell(2), 0);
        EXPECT_EQ(rows[1].line, 3);
        EXPECT_EQ(rows[1].record.Name, "バス,停");
        EXPECT_EQ(rows[1].record.Cell(1), -1);
        EXPECT_EQ(rows[1].record.Cell(2), 0);
        EXPECT_EQ(rows[1].record.Cell(3), 5);
    }
}

TEST(FareCsv, TheFirstNameMayStartWithAnyCharacter)
{
    // Full-width and half-width forms begin with the byte a byte-order mark begins with.
    const std::pair<const char *, const char *> cases[] = {
        {"ＪＲ駅前,1,170\n", "ＪＲ駅前"},
        {"ｱｵﾊﾞ台,1,170\n", "ｱｵﾊﾞ台"},
        {"\xEF\xBB\xBFＪＲ駅前,1,170\n", "ＪＲ駅前"},
    };
    // Ｊ is EF BC AA in UTF-8 and the mark is EF BB BF, so a reader that went by the first byte
    // alone would damage the name.
    for (const auto &[csv, name] : cases) {
        SCOPED_TRACE(csv);
        std::optional<FareCsvError> error;
        const auto rows = parse(csv, error);
        ASSERT_FALSE(error) << error->message;
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].record.Name, name);
        EXPECT_EQ(rows[0].record.Cell(1), 170);
    }
    // A name that itself starts with the mark is quoted, so that it reads back whole.
    FareRecord marked;
    marked.Name = "\xEF\xBB\xBF駅";
    std::optional<FareCsvError> error;
    const auto rows = parse(FareCsvLine(marked), error);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].record.Name, marked.Name);
}

TEST(FareCsv, MalformedRowsNameTheirLine)
{
    // After the name and the ticket number come 151 cells, one more than a record holds.
    std::string tooMany = "B,1";
    for (int i = 0; i < 151; ++i)
        tooMany += ",0";
    struct Case
    {
        std::string csv;
        int line;
        std::string part;
    };
    const Case cases[] = {
        {"A,1\nB,x\n", 2, "ticket number \"x\""},
        {"A,1\nB,2,170,40000\n", 2, "cell 2 \"40000\""},
        {"A,1,-32769\n", 1, "cell 1"},
        {"A,1,+5\n", 1, "cell 1"},
        {"A,1,1.5\n", 1, "cell 1"},
        {"A,1\n" + tooMany + "\n", 2, "more than 150 cells"},
        {"A\n", 1, "at least a name"},
        {"A,1\n\"B,2\nC,3\n", 2, "not closed"},
        {"A\"x\",1\n", 1, "quote inside"},
        {"\"A\"x,1\n", 1, "after a closing quote"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.csv);
        std::optional<FareCsvError> error;
        parse(c.csv, error);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, c.line);
        EXPECT_NE(error->message.find(c.part), std::string::npos) << error->message;
    }
}

TEST(FareCsv, NamesThatShiftJisCannotHoldAreRefused)
{
    std::vector<FareRecord> records(3);
    records[0].Name = "駅前";
    records[2].Name = "😀前";
    std::string bytes;
    const auto error = EncodeHy3(records, bytes);
    ASSERT_TRUE(error);
    // Records are counted from 1 here, so index 2 is reported as 3. The empty name at index 1 is
    // no error.
    EXPECT_EQ(error->record, 3);
}

} // namespace
} // namespace fb
