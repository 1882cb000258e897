#include "sound/ReadingsFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Joins each pair into one string so that a whole list can be compared at once and reads well in a
// failure.
std::vector<std::string> entries(const fb::ReadingsFileContent &content)
{
    std::vector<std::string> out;
    for (const fb::SpokenReading &entry : content.entries)
        out.push_back(entry.written + "=" + entry.reading);
    return out;
}

TEST(ReadingsFile, ReadsEntriesAndReportsEachBadLine)
{
    const auto content = fb::ParseReadingsFile("\xEF\xBB\xBF表記,よみ\r\n"
                                               "# comment\r\n"
                                               "\r\n"
                                               "母恋,ぼこい\r\n"
                                               " 御崎 , ミサキ \r\n"
                                               "\"東町\",ひがしまち,\r\n"
                                               "本町,ほん町\r\n"
                                               "一つだけ\r\n"
                                               ",から\r\n"
                                               "\"閉じない,あ\r\n"
                                               "駅前,えき,まえ\r\n"
                                               "\xE9\xA7,えき\r\n");
    // Spaces around fields, quotes and an empty trailing field are accepted and don't end up in
    // the entry.
    EXPECT_EQ(entries(content),
              (std::vector<std::string> {"母恋=ぼこい", "御崎=ミサキ", "東町=ひがしまち"}));
    std::vector<int> lines;
    for (const auto &problem : content.problems)
        lines.push_back(problem.line);
    EXPECT_EQ(lines, (std::vector<int> {7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(content.problems[0].message, "the reading \"ほん町\" is not hiragana or katakana");
}

// Readings as real feeds write them: brackets, middle dots of both widths, digits, half-width
// kana, a Latin abbreviation.
TEST(ReadingsFile, KanaReadings)
{
    for (const char *kana :
         {"ぼこい", "ミサキ", "あおばはら えき", "ヴィーナス・コート", "ほくぎんかど（としょかん）",
          "たらじるかいどう･ぱーくごるふじょう", "あらかわ１ちょうめ", "ｱｵﾊﾞ", "JRこじまえき"})
        EXPECT_TRUE(fb::IsKanaReading(kana)) << kana;
    for (const char *other : {"", " ", "ー", "abc", "123", "（）", "母恋", "ほん町", "えき★"})
        EXPECT_FALSE(fb::IsKanaReading(other)) << other;
}

// What real feeds write is used; a line too long to be a reading is told and the rest used.
TEST(ReadingsFile, FeedReadingsCitiesAndOverlongLines)
{
    const std::string longLine = "長い," + std::string(fb::MaxReadingsLine, 'a');
    const auto content = fb::ParseReadingsFile("# city: 室蘭市\n"
                                               "#City:伊達市 \n"
                                               "# city: 室蘭市\n"
                                               "# cityhall: 市役所\n"
                                               "北銀角（図書館）,ほくぎんかど（としょかん）\n"
                                               "\"愛宕\",\"あたご\r\"\n"
                                               + longLine
                                               + "\n"
                                                 "荒川1丁目,あらかわ１ちょうめ\n");
    EXPECT_EQ(entries(content),
              (std::vector<std::string> {"北銀角（図書館）=ほくぎんかど（としょかん）",
                                         "愛宕=あたご", "荒川1丁目=あらかわ１ちょうめ"}));
    EXPECT_EQ(content.cities, (std::vector<std::string> {"室蘭市", "伊達市"}));
    ASSERT_EQ(content.problems.size(), 1u);
    EXPECT_EQ(content.problems[0].line, 7);
    EXPECT_EQ(content.problems[0].message, "the line is longer than 4096 bytes");
}

std::string summary(const fb::ReadingsFileContent &content)
{
    std::string out;
    for (const std::string &entry : entries(content))
        out += entry + ";";
    for (const auto &problem : content.problems)
        out += std::to_string(problem.line) + ":" + problem.message + ";";
    for (const std::string &city : content.cities)
        out += "city " + city + ";";
    return out;
}

// Read from a stream a line at a time, a file reads as it does whole; a line too long is told
// without being held.
TEST(ReadingsFile, AStreamReadsAsTheWholeFile)
{
    const std::string limit(fb::MaxReadingsLine - 5, 'a'); // after "a,あ": a line at the limit
    for (const std::string &bytes :
         {std::string("\xEF\xBB\xBF表記,よみ\r\n母恋,ぼこい\r\n\r\n# city: 室蘭市\r\n御崎,みさき"),
          "母恋,ぼこい\n長い," + std::string(3 * fb::MaxReadingsLine, 'a') + "\n御崎,みさき\n",
          "a,あ" + limit + "\r\n" + "b,あ" + limit + "a\r\n" + "c,あ" + limit + "aa\n",
          "長い," + std::string(fb::MaxReadingsLine, 'a'), std::string("\n\n"), std::string()}) {
        SCOPED_TRACE(bytes.substr(0, 40));
        std::istringstream in(bytes);
        fb::ReadingsFileContent streamed;
        ASSERT_TRUE(fb::ReadReadingsFile(in, streamed));
        EXPECT_EQ(summary(streamed), summary(fb::ParseReadingsFile(bytes)));
    }
}

TEST(ReadingsFile, MergeNamesTheCityOnce)
{
    EXPECT_EQ(fb::MergeReadingsFile("", {{"母恋", "ぼこい"}}, "室蘭市"),
              "# city: 室蘭市\n母恋,ぼこい\n");
    EXPECT_EQ(fb::MergeReadingsFile("表記,よみ\r\n", {}, "室蘭市"),
              "# city: 室蘭市\r\n表記,よみ\r\n");
    // After the cities already named; a city named already is not named again.
    const std::string named = "# mine\n# city: 伊達市\n御崎,みさき\n";
    EXPECT_EQ(fb::MergeReadingsFile(named, {}, "室蘭市"),
              "# mine\n# city: 伊達市\n# city: 室蘭市\n御崎,みさき\n");
    EXPECT_EQ(fb::MergeReadingsFile(named, {}, "伊達市"), named);
    // A line break in a name or a reading would cut the file's line in two.
    EXPECT_EQ(fb::MergeReadingsFile("", {{"駅\n前", "えき\r\nまえ"}}), "駅 前,えき  まえ\n");
}

TEST(ReadingsFile, MergeReplacesTheSameNameAndKeepsEverythingElse)
{
    const std::vector<fb::SpokenReading> feed = {{"御崎", "みさき"}, {"母恋", "ぼこい"}};
    EXPECT_EQ(fb::MergeReadingsFile("", feed), "御崎,みさき\n母恋,ぼこい\n");
    EXPECT_EQ(fb::MergeReadingsFile("\xEF\xBB\xBF# mine\r\n御崎,おんざき\r\nbad\r\n御崎,ごさき\r\n"
                                    "東町,ひがしまち",
                                    feed),
              "\xEF\xBB\xBF# mine\r\n御崎,みさき\r\nbad\r\n東町,ひがしまち\r\n母恋,ぼこい\r\n");
    // A malformed line stays as it was, even one that ends in a CR of its own.
    const std::string bad = "駅,えき,まえ \r\r";
    const fb::ReadingsFileContent kept = fb::ParseReadingsFile(fb::MergeReadingsFile(bad, {}));
    EXPECT_TRUE(kept.entries.empty());
    EXPECT_EQ(kept.problems.size(), 1u);
    // The header stays a header even when a stop is named like its first column.
    EXPECT_EQ(fb::MergeReadingsFile("表記,よみ\n", {{"表記", "ひょうき"}}),
              "表記,よみ\n表記,ひょうき\n");
    // Names that need quotes come back readable.
    const std::string merged = fb::MergeReadingsFile("", {{"駅前, 北口", "えきまえきたぐち"}});
    EXPECT_EQ(merged, "\"駅前, 北口\",えきまえきたぐち\n");
    EXPECT_EQ(entries(fb::ParseReadingsFile(merged)),
              (std::vector<std::string> {"駅前, 北口=えきまえきたぐち"}));
    for (const std::string name : {"駅\t", "\t駅", " 駅", "#駅", "\xEF\xBB\xBF駅", "say \"hi\""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(entries(fb::ParseReadingsFile(fb::MergeReadingsFile("", {{name, "えき"}}))),
                  std::vector<std::string> {name + "=えき"});
    }
}

} // namespace
