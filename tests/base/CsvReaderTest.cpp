/*
 * Runs the CSV reader over texts held in memory and compares the records, error texts and line
 * numbers it gives. A reader takes the header with ReadHeader first and then steps with Next, or
 * with NextWhere to stop at records whose column holds a value; readAll wraps that order for the
 * table-driven cases. Many cases are repeated with several chunk sizes and both ways of stepping,
 * because the result must depend on neither. The last test holds FindBytes and CountByte against
 * the standard library's find and count.
 */
#include "base/CsvReader.h"
#include "base/LineScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace {

using Records = std::vector<std::vector<std::string>>;

// Every record after the header, read with Next or with NextWhere(-1).
Records readAll(const std::string &text, std::string &error, bool where = false,
                size_t chunk = fb::CsvReader::DefaultChunkSize)
{
    std::istringstream in(text);
    fb::CsvReader csv(in, "t.txt", chunk);
    Records records;
    // An empty text fails here, so the caller gets no records and the reason in error.
    if (!csv.ReadHeader()) {
        error = csv.Error();
        return records;
    }
    // Column -1 puts no condition on the record, so both ways of stepping must give the same list.
    while (where ? csv.NextWhere(-1, {}) : csv.Next()) {
        std::vector<std::string> fields;
        // FieldCount is the record's own count, not the header's: "1" under the header a,b,c gives
        // one field, and the missing two are not filled in.
        for (size_t i = 0; i < csv.FieldCount(); ++i)
            fields.emplace_back(csv.Field(static_cast<int>(i)));
        records.push_back(fields);
    }
    // The loop ends the same way at the end of the text and at a malformed record; the error text
    // tells the two apart, and is empty after a full read.
    error = csv.Error();
    return records;
}

TEST(CsvReader, ReadsCsvAsWrittenInTheWild)
{
    struct Case
    {
        const char *name;
        std::string text;
        // The records expected after the header, which readAll does not return. Quotes are already
        // resolved here, but a line end within quotes keeps its exact bytes.
        Records records;
    } cases[] = {
        {"plain LF", "a,b\n1,2\n3,4\n", {{"1", "2"}, {"3", "4"}}},
        {"BOM and CR LF",
         "\xEF\xBB\xBF"
         "a,b\r\n1,2\r\n",
         {{"1", "2"}}},
        {"last line without end", "a,b\n1,2\n3,4", {{"1", "2"}, {"3", "4"}}},
        {"quoted comma and doubled quotes",
         "a,b\n\"x, y\",\"say \"\"hi\"\"\"\n",
         {{"x, y", "say \"hi\""}}},
        {"quoted line end", "a,b\n\"one\r\ntwo\",2\n3,4\n", {{"one\r\ntwo", "2"}, {"3", "4"}}},
        {"blank lines skipped", "a,b\n\n1,2\r\n\r\n3,4\n", {{"1", "2"}, {"3", "4"}}},
        {"empty fields kept", "a,b,c\n,,\n1,,3\n", {{"", "", ""}, {"1", "", "3"}}},
        {"fewer fields than the header", "a,b,c\n1\n", {{"1"}}},
        {"a comma too many", "a,b\n1,2,\n", {{"1", "2"}}},
        {"spaces before a quote", "a,b\n1, \"x\"\n", {{"1", "x"}}},
        {"a mark after the start is text", "a,b\n\xEF\xBB\xBFx,2\n", {{"\xEF\xBB\xBFx", "2"}}},
        {"CR alone ends the lines",
         "a,b\r1,2\r\r\"x\ry\",4\r5,6",
         {{"1", "2"}, {"x\ry", "4"}, {"5", "6"}}},
        {"a quoted CR in the header does not end it", "\"a\rb\",c\n1,2\n", {{"1", "2"}}},
        {"a lone CR within an LF line is text", "a,b\n1\r2,3\n", {{"1\r2", "3"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (bool where : {false, true}) {
            // Small reads put the ends of the buffer inside marks, quotes and line ends.
            for (size_t chunk : {size_t(1), size_t(5), fb::CsvReader::DefaultChunkSize}) {
                SCOPED_TRACE(chunk);
                std::string error;
                // With a chunk of 1 even the two bytes of a CR LF arrive in separate reads, so the
                // reader has to carry its state from one read to the next.
                EXPECT_EQ(readAll(c.text, error, where, chunk), c.records);
                EXPECT_EQ(error, "");
            }
        }
    }
}

TEST(CsvReader, HeaderNamesAreTrimmedAndLookedUp)
{
    std::istringstream in("\xEF\xBB\xBF stop_id , stop_name\r\nS1,駅前\r\n");
    fb::CsvReader csv(in, "stops.txt");
    ASSERT_TRUE(csv.ReadHeader());
    EXPECT_EQ(csv.Column("stop_id"), 0);
    EXPECT_EQ(csv.Column("stop_name"), 1);
    // A name the header lacks gives -1, and Field(-1) below gives an empty text, so an absent
    // optional column can be read without a check of its own.
    EXPECT_EQ(csv.Column("zone_id"), -1);
    ASSERT_TRUE(csv.Next());
    EXPECT_EQ(csv.Field(1), "駅前");
    EXPECT_EQ(csv.Field(-1), "");
    EXPECT_EQ(csv.Field(5), "");
}

TEST(CsvReader, MalformedRecordsNameFileAndLine)
{
    struct Case
    {
        std::string text;
        std::string error;
    } cases[] = {
        {"a,b\n1,2\n\"open,2\n3,4\n", "t.txt:3: a quoted field is not closed"},
        {"a,b\n1,2\n\"x\"y,2\n", "t.txt:3: text after a closing quote"},
        {"a,b\n1,2\n\"two\nlines\",2\nx\"y,2\n", "t.txt:5: a quote inside a field"},
        {"a,b\n1,2,3\n", "t.txt:2: 3 fields, but the header names 2"},
        {"", "t.txt: the file is empty; it needs a header line"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        for (bool where : {false, true}) {
            std::string error;
            readAll(c.text, error, where);
            // Compares just the beginning of the message, so the reader may add an explanation
            // after it. A message shorter than expected still fails.
            EXPECT_EQ(error.substr(0, c.error.size()), c.error);
        }
    }
}

TEST(CsvReader, NextWhereMatchesTheParsedField)
{
    // A line's bytes may start like a value with a comma, a quote or a line end that only a
    // quoted field can hold.
    const std::string text = "trip_id,stop_sequence,stop_id\n"
                             "T1,2,S2\n"
                             "\"T1,2\",1,S1\n"
                             "T1,3,S3\n"
                             "\"T1\",4,S4\n"
                             "\"say \"\"hi\"\"\",5,S5\n"
                             "\"two\nlines\",6,S6\n"
                             "T1,2,S7\n";
    struct Case
    {
        int column;
        std::string value;
        std::vector<int> lines;
    } cases[] = {
        {0, "T1,2", {3}},       {0, "T1", {2, 4, 5, 9}}, {0, "say \"hi\"", {6}},
        {0, "two\nlines", {7}}, {1, "2", {2, 9}},        {2, "S1", {3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        for (size_t chunk : {size_t(5), fb::CsvReader::DefaultChunkSize}) {
            std::istringstream in(text);
            fb::CsvReader csv(in, "stop_times.txt", chunk);
            ASSERT_TRUE(csv.ReadHeader());
            std::vector<int> lines;
            while (csv.NextWhere(c.column, c.value)) {
                EXPECT_EQ(csv.Field(c.column), c.value);
                lines.push_back(csv.Line());
            }
            // NextWhere returns false on an error as well as at the end, so a search that broke
            // off must be ruled out before the lines are compared.
            EXPECT_FALSE(csv.Failed()) << csv.Error();
            EXPECT_EQ(lines, c.lines);
        }
    }
}

TEST(CsvReader, ALineLongerThanTheLimitIsRefusedWithItsLine)
{
    // Longer by itself than the limit of 60 bytes passed to the reader below, so any line holding
    // it is over the limit.
    const std::string longField(100, 'x');
    struct Case
    {
        const char *name;
        std::string text;
        int line;
    } cases[] = {
        {"plain", "a,b\n1,2\n1," + longField + "\n", 3},
        {"quoted", "a,b\n1,2\n1,\"" + longField + "\"\n", 3},
        {"quoted over lines", "a,b\n1,2\n1,\"" + longField + "\n" + longField + "\"\n", 3},
        {"no line end at all", "a,b\n" + std::string(1000, 'y'), 2},
        {"CR alone", "a,b\r1,2\r" + longField + "\r", 3},
        {"the header", longField + "\n1\n", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A search by the first column skips lines without measuring them: see below.
        for (int column : {-1, 1}) {
            for (size_t chunk : {size_t(7), size_t(64), fb::CsvReader::DefaultChunkSize}) {
                std::istringstream in(c.text);
                fb::CsvReader csv(in, "t.txt", chunk, 60);
                // For the header case the refusal comes from ReadHeader already, and the error
                // check below still applies. In the other cases the header is short and the
                // refusal comes while stepping.
                if (csv.ReadHeader()) {
                    // Column 1 never holds just "1" in these texts, so this search passes over the
                    // short record "1,2" and must still notice the long line after it.
                    while (column < 0 ? csv.Next() : csv.NextWhere(column, "1")) {
                        EXPECT_EQ(csv.Field(0), "1");
                    }
                }
                EXPECT_EQ(csv.Error(),
                          "t.txt:" + std::to_string(c.line)
                              + ": a line longer than 60 bytes, more than a table's line holds");
            }
        }
    }
    // At the limit's default, a file without line ends is refused, not taken whole, also by a
    // search that skips it.
    for (bool search : {false, true}) {
        std::istringstream in("a,b\n1,2\n" + std::string(5 << 20, 'z'));
        fb::CsvReader csv(in, "t.txt");
        ASSERT_TRUE(csv.ReadHeader());
        while (search ? csv.NextWhere(0, "x") : csv.Next()) { }
        EXPECT_EQ(csv.ErrorLine(), 3);
    }
}

TEST(CsvReader, NextWhereFindsRowsAcrossChunksAndQuotedLines)
{
    // Far more than one read chunk, with quoted records that span lines in between, so that
    // records cross the chunk ends.
    std::string text = "trip_id,stop_id,note\n";
    int expected = 0;
    int line = 2;
    int lastExpectedLine = 0;
    for (int i = 0; i < 60000; ++i) {
        // T33 starts like T3 and must not be taken for it.
        const std::string trip = i % 7 == 5 ? "T33" : "T" + std::to_string(i % 7);
        if (trip == "T3") {
            ++expected;
            lastExpectedLine = line;
        }
        line += i % 1000 == 0 ? 2 : 1;
        // Every thousandth record has its trip in quotes and a line end in its note. Record 4000
        // is one of these and also a T3, so the search has to find the value in its quoted form
        // too.
        if (i % 1000 == 0)
            text += "\"" + trip + "\",S" + std::to_string(i) + ",\"a \"\"long\"\"\nnote\"\n";
        else
            text += trip + ",S" + std::to_string(i) + ",plain note of some length\r\n";
    }
    std::istringstream in(text);
    fb::CsvReader csv(in, "stop_times.txt");
    ASSERT_TRUE(csv.ReadHeader());
    int found = 0;
    int lastLine = 0;
    while (csv.NextWhere(0, "T3")) {
        ASSERT_EQ(csv.Field(0), "T3");
        // Strictly rising lines mean that no record is returned twice when the buffer is refilled.
        EXPECT_GT(csv.Line(), lastLine);
        lastLine = csv.Line();
        ++found;
    }
    EXPECT_FALSE(csv.Failed()) << csv.Error();
    EXPECT_EQ(found, expected);
    // Holds only if the line ends in all the skipped records were counted, those inside quotes
    // included.
    EXPECT_EQ(lastLine, lastExpectedLine);
}

TEST(LineScan, AgreesWithAPlainSearchAtEveryLengthAndOffset)
{
    // Few letters, so that needles occur and nearly occur often, at every offset from the
    // 16-byte steps.
    std::mt19937 random(7);
    std::string text(700, ' ');
    for (char &c : text)
        c = "\nab,"[random() % 4];
    for (const std::string needle : {"\na", "\nab,", "\nabab", "a\n", ",,\n\nb"}) {
        for (size_t begin = 0; begin < 40; ++begin) {
            // Both ends of the range move, so the parts are 621 to 700 bytes long and leave
            // remainders of differing length after the last full step.
            for (size_t end = text.size() - 40; end <= text.size(); ++end) {
                const std::string_view part(text.data() + begin, end - begin);
                const size_t at = part.find(needle);
                const char *found = fb::FindBytes(part.data(), part.data() + part.size(), needle);
                // FindBytes gives null when the needle does not occur, which is turned into npos
                // here to compare with find.
                ASSERT_EQ(found ? static_cast<size_t>(found - part.data()) : std::string::npos, at)
                    << needle << " " << begin << ".." << end;
                ASSERT_EQ(fb::CountByte(part.data(), part.data() + part.size(), '\n'),
                          static_cast<size_t>(std::count(part.begin(), part.end(), '\n')));
            }
        }
    }
    // More than 255 steps of 16 bytes, where the byte counters are summed up.
    const std::string lines(16 * 300 + 5, '\n');
    // All 4805 bytes match: 300 full steps, more than a one-byte counter can hold, and 5 bytes
    // left over.
    EXPECT_EQ(fb::CountByte(lines.data(), lines.data() + lines.size(), '\n'), lines.size());
}

} // namespace
