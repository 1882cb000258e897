/*
 * Feeds fare files built in memory to Hy3Reader and checks the records or the error that come out.
 * The reader is driven in a fixed order: ReadCount takes the 16-bit count at the head of the
 * stream, then ReadRecords gets that count and a limit on how many records to keep. Hy3Builder
 * supplies the bytes, whole, cut short or with a count that does not match the records. The last
 * test turns to TestFareFile, which takes a path instead of a stream.
 */
#include "route/Hy3Reader.h"

#include "support/Hy3Builder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fb {
namespace {

using test::Hy3Builder;

// Shift-JIS bytes, two per character, as they lie in a fare file. The reader has to convert them,
// since the expected name is an ordinary literal of this source.
const std::string ShiyakushoMae = "\x8E\x73\x96\xF0\x8F\x8A\x91\x4F"; // 市役所前

struct ReadCase
{
    const char *what;
    std::string bytes;
    int16_t count; // the count read
    std::vector<std::string> names; // the records read, or empty with an error
    std::string errorPart; // part of the error description, "" when the read succeeds
};

TEST(Hy3Reader, ReadsRecordsOrReportsWhereTheFileBreaks)
{
    const std::string oneStop = Hy3Builder().stop("", 1).bytes();
    ASSERT_EQ(oneStop.size(), 2u + 304u); // an empty name makes a record of 304 bytes

    // Cuts are measured from the start of the file: 2 bytes of count, 2 of name length, then the
    // name. So 2 + 2 + 50 leaves 50 of the 200 name bytes, and 2 + 305 + 100 leaves record A whole
    // (304 bytes plus one for its name) and the first 100 bytes of B.
    const ReadCase cases[] = {
        {"empty name", oneStop, 1, {""}, ""},
        {"double-byte name", Hy3Builder().stop(ShiyakushoMae, 3).bytes(), 1, {"市役所前"}, ""},
        {"bytes after the last record",
         Hy3Builder().stop("A", 1).stop("B", 2).tail("garbage").bytes(),
         2,
         {"A", "B"},
         ""},
        {"count 0 with records behind", Hy3Builder().stop("A", 1).count(0).bytes(), 0, {}, ""},
        {"negative count", Hy3Builder().stop("A", 1).count(-3).bytes(), -3, {}, ""},
        {"fewer records than the count",
         Hy3Builder().stop("A", 1).stop("B", 2).count(3).bytes(),
         3,
         {},
         "レコード 3 / 3"},
        {"name past the end",
         Hy3Builder().stop(std::string(200, 'x'), 1).truncate(2 + 2 + 50).bytes(),
         1,
         {},
         "レコード 1 / 1"},
        {"cells cut short",
         Hy3Builder().stop("A", 1).stop("B", 2).truncate(2 + 305 + 100).bytes(),
         2,
         {},
         "レコード 2 / 2"},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.bytes);
        Hy3Reader reader(in, "t.hy3");
        // Starts at a value that no case expects, so a ReadCount that succeeded without storing
        // anything would show.
        int16_t count = 99;
        ASSERT_TRUE(reader.ReadCount(count));
        EXPECT_EQ(count, c.count);
        std::vector<FareRecord> records;
        // The limit of 400 is above each count in the table, so it drops nothing here. A zero or
        // negative count succeeds with no records.
        const bool ok = reader.ReadRecords(count, records, 400);
        if (c.errorPart.empty()) {
            ASSERT_TRUE(ok);
            std::vector<std::string> names;
            for (const auto &r : records)
                names.push_back(r.Name);
            EXPECT_EQ(names, c.names);
        } else {
            ASSERT_FALSE(ok);
            EXPECT_EQ(reader.Error().Number(), ErrorNumber::ReadPastEnd);
            EXPECT_NE(reader.Error().Description().find(c.errorPart), std::string::npos)
                << reader.Error().Description();
            EXPECT_NE(reader.Error().Description().find("t.hy3"), std::string::npos);
        }
    }
}

TEST(Hy3Reader, FieldsAreLittleEndianAndSigned)
{
    const std::string bytes
        = Hy3Builder().stop("A", -2, {{1, 230}, {40, -1}, {150, 0x1234}}).bytes();
    std::istringstream in(bytes);
    Hy3Reader reader(in, "");
    int16_t count = 0;
    std::vector<FareRecord> records;
    ASSERT_TRUE(reader.ReadCount(count));
    ASSERT_TRUE(reader.ReadRecords(count, records, 1));
    EXPECT_EQ(records[0].TicketNo, -2);
    EXPECT_EQ(records[0].Cell(1), 230);
    EXPECT_EQ(records[0].Cell(40), -1);
    EXPECT_EQ(records[0].Cell(150), 0x1234);
    // The last cell ends the file, low byte first: 0x1234 is stored as 34 12.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\x34\x12");
}

TEST(Hy3Reader, KeepsOnlyTheFirstRecordsButChecksTheRest)
{
    const std::string whole = Hy3Builder().numberedStops(5).bytes();
    std::istringstream in(whole);
    Hy3Reader reader(in, "");
    int16_t count = 0;
    std::vector<FareRecord> records;
    ASSERT_TRUE(reader.ReadCount(count));
    ASSERT_TRUE(reader.ReadRecords(count, records, 2));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Name, "S2");

    // The missing byte belongs to record 5, far behind the limit of 2, yet the read must fail: the
    // limit cuts what is kept, not what is checked.
    std::istringstream cut(whole.substr(0, whole.size() - 1));
    Hy3Reader cutReader(cut, "");
    ASSERT_TRUE(cutReader.ReadCount(count));
    EXPECT_FALSE(cutReader.ReadRecords(count, records, 2));
    EXPECT_NE(cutReader.Error().Description().find("レコード 5"), std::string::npos);
}

TEST(Hy3Reader, ACountCutInHalfIsAReadError)
{
    std::istringstream in(std::string("\x01", 1));
    Hy3Reader reader(in, "");
    int16_t count = 0;
    EXPECT_FALSE(reader.ReadCount(count));
    EXPECT_EQ(reader.Error().Number(), ErrorNumber::ReadPastEnd);
}

TEST(Hy3Reader, ExistenceTestCreatesNothing)
{
    test::TempDir dir;
    const std::string missing = dir.file("12.hy3");
    const auto notFound = TestFareFile(missing);
    ASSERT_TRUE(notFound);
    EXPECT_EQ(notFound->Number(), ErrorNumber::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(missing));

    // A folder exists but is no readable fare file, so it must give an error that callers can tell
    // from a missing file.
    const auto folder = TestFareFile(dir.path().string());
    ASSERT_TRUE(folder);
    EXPECT_NE(folder->Number(), ErrorNumber::FileNotFound);

    Hy3Builder().stop("A", 1).write(missing);
    // An empty result means no error: the path refused above passes once a file is there.
    EXPECT_FALSE(TestFareFile(missing));
}

} // namespace
} // namespace fb
