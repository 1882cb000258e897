// The postal code list read into towns, and the town list the speech reads a city's towns from.
#include "sound/TownList.h"
#include "sound/PostalTowns.h"

#include <gtest/gtest.h>

namespace {

// Seven lines go in and four towns come out. The two lines whose town field is a phrase instead of
// a name each give a city entry with an empty town, the three 植苗 lines join into one, and the line
// with too few fields is dropped.
TEST(PostalTowns, TownsWithoutTheirSubAreas)
{
    const std::string list
        = "01205,\"050  \",\"0500000\",\"ﾎｯｶｲﾄﾞｳ\",\"ﾑﾛﾗﾝｼ\",\"ｲｶﾆｹｲｻｲｶﾞﾅｲﾊﾞｱｲ\",\"北海道\","
          "\"室蘭市\",\"以下に掲載がない場合\",0,0,0,0,0,0\r\n"
          "01205,\"051  \",\"0510005\",\"ﾎｯｶｲﾄﾞｳ\",\"ﾑﾛﾗﾝｼ\",\"ﾎﾞｺｲｷﾀﾏﾁ(1ﾁｮｳﾒ)\",\"北海道\","
          "\"室蘭市\",\"母恋北町（１丁目）\",0,0,1,0,0,0\r\n"
          // A bracketed part over three lines is one town.
          "01213,\"059  \",\"0591365\",\"ﾎｯｶｲﾄﾞｳ\",\"ﾄﾏｺﾏｲｼ\",\"ｳｴﾉ(ﾀﾞｲ1\",\"北海道\",\"苫小牧市\","
          "\"植苗（第１\",0,0,0,0,0,0\r\n"
          "01213,\"059  \",\"0591365\",\"ﾎｯｶｲﾄﾞｳ\",\"ﾄﾏｺﾏｲｼ\",\"ﾁﾜﾘ､ﾀﾞｲ2\",\"北海道\",\"苫小牧市\","
          "\"地割、第２\",0,0,0,0,0,0\r\n"
          "01213,\"059  \",\"0591365\",\"ﾎｯｶｲﾄﾞｳ\",\"ﾄﾏｺﾏｲｼ\",\"ﾁﾜﾘ)\",\"北海道\",\"苫小牧市\","
          "\"地割）\",0,0,0,0,0,0\r\n"
          "08546,\"30604\",\"3060433\",\"ｲﾊﾞﾗｷｹﾝ\",\"ｻｼﾏｸﾞﾝｻｶｲﾏﾁ\","
          "\"ｻｶｲﾏﾁﾉﾂｷﾞﾆﾊﾞﾝﾁｶﾞｸﾙﾊﾞｱｲ\",\"茨城県\",\"猿島郡境町\",\"境町の次に番地がくる場合\","
          "0,0,0,0,0,0\r\n"
          "not,a,line\r\n";
    const std::vector<fb::PostalTown> towns = fb::ParsePostalTowns(list);
    ASSERT_EQ(towns.size(), 4u);
    EXPECT_EQ(towns[0].town, "");
    // The entry stays although it names no town, and it still carries the city's postal code.
    EXPECT_EQ(towns[0].postalCode, "0500000");
    EXPECT_EQ(towns[1].town, "母恋北町");
    // The bracketed part is cut from the kana as well, where the brackets are half-width while
    // those in the name are full-width.
    EXPECT_EQ(towns[1].townKana, "ﾎﾞｺｲｷﾀﾏﾁ");
    EXPECT_EQ(towns[1].city, "室蘭市");
    EXPECT_EQ(towns[1].cityKana, "ﾑﾛﾗﾝｼ");
    EXPECT_EQ(towns[2].town, "植苗");
    EXPECT_EQ(towns[2].townKana, "ｳｴﾉ");
    EXPECT_EQ(towns[3].city, "猿島郡境町");
    EXPECT_EQ(towns[3].town, "");
}

// A city line holds prefecture, city, kana and space-separated postal codes, parted by tabs. A
// line starting with a tab is a town of the city above it. The tests lean on the repeats: 伊達市 is
// in two prefectures, and 御崎町 is in 室蘭市 and 郡山市 with different readings.
const char *const List = "# towns\n"
                         "北海道\t室蘭市\tムロランシ\t0500071 0510005\n"
                         "\t母恋北町\tボコイキタマチ\n"
                         "\t東町\tヒガシマチ\n"
                         "\t御崎町\tミサキチョウ\n"
                         "北海道\t伊達市\tダテシ\t0520000\n"
                         "\t東町\tアズマチョウ\n"
                         "福島県\t伊達市\tダテシ\t9600400\n"
                         "\t梁川町\tヤナガワマチ\n"
                         "茨城県\t境町\tサカイマチ\t3060433\n"
                         "\t長井戸\tナガイド\n"
                         "岡山県\t岡山市\tオカヤマシ\t7000001\n"
                         "\t表町\tオモテチョウ\n"
                         "福島県\t郡山市\tコオリヤマシ\t9638001\n"
                         "\t御崎町\tミサキマチ\n"
                         "愛知県\t豊橋市\tトヨハシシ\t4400000\n"
                         "\t花田町\tハナダチョウ\n\t牛川町\tウシカワチョウ\n";

TEST(TownList, CitiesByNameAndPostalCode)
{
    const fb::TownList towns = fb::TownList::Parse(List);
    ASSERT_EQ(towns.Cities().size(), 7u);
    // Joins the matches with spaces in the order found, so an ambiguous name shows as two entries
    // and no match as an empty string.
    const auto names = [&](const std::string &name) {
        std::string found;
        for (const fb::TownCity *city : towns.Find(name))
            found += (found.empty() ? "" : " ") + city->prefecture + city->name;
        return found;
    };
    EXPECT_EQ(names("室蘭市"), "北海道室蘭市");
    EXPECT_EQ(names("伊達市"), "北海道伊達市 福島県伊達市");
    EXPECT_EQ(names("福島県伊達市"), "福島県伊達市");
    // The district before a town's name and the ward after a city's name do not hinder a match.
    EXPECT_EQ(names("猿島郡境町"), "茨城県境町");
    EXPECT_EQ(names("岡山市北区"), "岡山県岡山市");
    // The name itself starts with 郡, the character that ends a district, and must not be cut
    // there.
    EXPECT_EQ(names("郡山市"), "福島県郡山市");
    // A prefecture that does not fit finds nothing, with no falling back to the bare city name.
    EXPECT_EQ(names("静岡県伊達市"), "");
    // The postal mark, full-width digits and hyphen are ignored, leaving 0500071, the first of the
    // city's two codes.
    EXPECT_EQ(towns.FindPostalCode("〒０５０-００７１")->name, "室蘭市");
    EXPECT_EQ(towns.FindPostalCode("960-0400")->prefecture, "福島県");
    EXPECT_EQ(towns.FindPostalCode("0500072"), nullptr);
    // Six digits match nothing, even though 0500071 starts with them.
    EXPECT_EQ(towns.FindPostalCode("050007"), nullptr);
    // The prefecture is put in front only where the city name alone would be ambiguous.
    EXPECT_EQ(towns.Label(*towns.Find("室蘭市")[0]), "室蘭市");
    EXPECT_EQ(towns.Label(*towns.Find("福島県伊達市")[0]), "福島県伊達市");
    // Only the cities asked for keep their towns.
    const fb::TownList some = fb::TownList::Parse(List, {"伊達市"});
    // A city not asked for can still be found, just without its towns.
    EXPECT_TRUE(some.Find("室蘭市")[0]->towns.empty());
    EXPECT_EQ(some.Find("北海道伊達市")[0]->towns.size(), 1u);
}

TEST(TownList, TheCityWhoseTownsTheStopsMatch)
{
    const fb::TownList towns = fb::TownList::Parse(List);
    // Guess gives null when no city stands out, shown here as an empty string. In the first case
    // 室蘭市 fits two stops, 母恋北町三丁目 and 御崎町, while 郡山市 fits just 御崎町.
    const auto guess = [&](std::vector<std::string> stops) {
        const fb::TownCity *city = towns.Guess(stops);
        return city ? city->prefecture + city->name : std::string();
    };
    // 御崎町 is in two cities, 母恋北町 in one.
    EXPECT_EQ(guess({"母恋北町三丁目", "御崎町", "駅前"}), "北海道室蘭市");
    // A city's own name counts anywhere in a stop name.
    EXPECT_EQ(guess({"御崎町", "郡山駅前"}), "福島県郡山市");
    // Stops are named after towns without their 町 too.
    EXPECT_EQ(guess({"花田", "牛川通", "駅前"}), "愛知県豊橋市");
    // One name alone tells nothing.
    EXPECT_EQ(guess({"母恋北町", "駅前", "病院前"}), "");
    EXPECT_EQ(guess({}), "");
}

// TownReadingsOf is given no list, so this test depends on the real town data and not on List
// above. A city that data lacks is handed back through the second argument.
TEST(TownList, TheBuiltListReadsACitysTowns)
{
    std::vector<std::string> unknown;
    const std::vector<fb::SpokenReading> towns = fb::TownReadingsOf({"室蘭市", "無い市"}, &unknown);
    const auto reading = [&](const std::string &written) {
        for (const fb::SpokenReading &town : towns) {
            if (town.written == written)
                return town.reading;
        }
        return std::string();
    };
    EXPECT_EQ(reading("母恋北町"), "ボコイキタマチ");
    EXPECT_EQ(reading("御崎町"), "ミサキチョウ");
    EXPECT_EQ(reading("東町"), "ヒガシマチ");
    EXPECT_EQ(unknown, std::vector<std::string> {"無い市"});
}

} // namespace
