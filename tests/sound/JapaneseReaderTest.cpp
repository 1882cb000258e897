#include "sound/JapaneseReader.h"

#include "base/Utf8.h"
#include "sound/NumberReader.h"
#include "sound/ReadingText.h"
#include "sound/ReadingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

TEST(NumberReader, ReadsNumbersWithTheirSoundChanges)
{
    // A leading zero or too many digits leads to reading digit by digit: 007 becomes ゼロゼロナナ and
    // the 17-digit number is spelled out too, while 1000000000000 with its 13 digits is still read
    // as a number.
    const std::pair<const char *, const char *> cases[] = {
        {"0", "ゼロ"},
        {"3", "サン"},
        {"10", "ジュウ"},
        {"100", "ヒャク"},
        {"300", "サンビャク"},
        {"680", "ロッピャクハチジュウ"},
        {"1200", "センニヒャク"},
        {"3000", "サンゼン"},
        {"8008", "ハッセンハチ"},
        {"10000", "イチマン"},
        {"10000000", "イッセンマン"},
        {"120000305", "イチオクニセンマンサンビャクゴ"},
        {"1000000000000", "イッチョウ"},
        {"007", "ゼロゼロナナ"},
        {"12345678901234567", "イチニサンヨンゴロクナナハチキュウゼロイチニサンヨンゴロクナナ"},
    };
    for (const auto &[digits, kana] : cases)
        EXPECT_EQ(fb::ReadNumber(digits), kana) << digits;
    EXPECT_EQ(fb::ReadNumbersIn("3.05キロ"), "サンテンゼロゴキロ");
}

TEST(ReadingText, FoldsWidthsAndDropsThousandsSeparators)
{
    // A comma is dropped only as a thousands separator: 1,234,567 loses both, but 1,20 and 3,4567
    // keep theirs because the group after the comma does not have exactly three digits.
    const std::pair<const char *, const char *> cases[] = {
        {"ＪＲ３番線", "JR3番線"},
        {"ｶﾞｯｺｳﾏｴ　ﾊﾟﾝ", "ガッコウマエ パン"},
        {"ｳﾞｨ", "ヴィ"},
        {"１，２００円", "1200円"},
        {"1,234,567円", "1234567円"},
        {"1,20円と3,4567", "1,20円と3,4567"},
        {"駅前", "駅前"},
    };
    for (const auto &[text, normal] : cases)
        EXPECT_EQ(fb::NormalizeForReading(text), normal) << text;
}

class JapaneseReaderTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. release() hands the reader over to the plain
    // static pointer, and TearDownTestSuite deletes it.
    static void SetUpTestSuite()
    {
        std::string error;
        reader = fb::JapaneseReader::create(error, fb::FindUserDictionary()).release();
        ASSERT_NE(reader, nullptr) << error;
    }
    static void TearDownTestSuite() { delete reader; }
    static fb::JapaneseReader *reader;
};
fb::JapaneseReader *JapaneseReaderTest::reader = nullptr;

TEST_F(JapaneseReaderTest, ReadsAnnouncementsAsSpokenKatakana)
{
    // create() also succeeds without a user dictionary, so its absence is caught here instead of
    // showing up as odd readings below.
    ASSERT_FALSE(fb::FindUserDictionary().empty()) << "the build makes share/fareboard/user.dic";
    const std::pair<const char *, const char *> cases[] = {
        {"次は、駅前です。", "ツギワ、エキマエデス。"},
        {"次は、市役所前です。", "ツギワ、シヤクショマエデス。"},
        {"お降りの方はお知らせください。", "オーリノカタワオシラセクダサイ。"},
        {"運賃は100円です。", "ウンチンワヒャクエンデス。"},
        {"ＪＲ３番線へ", "ジェーアールサンバンセンエ"},
        {"1,200円", "センニヒャクエン"},
    };
    for (const auto &[text, kana] : cases)
        EXPECT_EQ(reader->Read(text), kana) << text;
}

TEST_F(JapaneseReaderTest, ReadingsAndCountersComeBeforeTheDictionary)
{
    // Without readings the dictionary guesses these names wrong.
    EXPECT_NE(reader->Read("母恋"), "ボコイ");
    reader->SetReadings({{"母恋", "ぼこい"},
                         {"御崎", "みさき"},
                         {"東町", "ひがしまち"},
                         {"青葉", "あおば"},
                         {"青葉原", "あおばはら"},
                         {"ＪＲ東", "じぇいあーるひがし"}});
    const std::pair<const char *, const char *> cases[] = {
        {"次は、母恋です。", "ツギワ、ボコイデス。"},
        {"御崎", "ミサキ"},
        {"東町二丁目", "ヒガシマチニチョウメ"},
        // The longest entry wins; the dictionary reads what lies between.
        {"青葉原駅", "アオバハラエキ"},
        {"青葉台", "アオバダイ"},
        // Entries are normalised as the text is: full width matches half width.
        {"JR東", "ジェイアールヒガシ"},
        {"本町1丁目", "ホンマチイッチョウメ"},
        {"十一丁目", "ジュウイッチョウメ"},
    };
    for (const auto &[text, kana] : cases)
        EXPECT_EQ(reader->Read(text), kana) << text;
    // Back to the dictionary's own guess, which shows that an empty list removes the earlier
    // entries.
    reader->SetReadings({});
    EXPECT_NE(reader->Read("母恋"), "ボコイ");
}

TEST_F(JapaneseReaderTest, TheSampleReadingsFixTheSampleNames)
{
    // Reads the sample from the source folder, so an edit of it that spoils these names fails
    // here.
    std::ifstream file(std::string(FB_SOURCE_DIR) + "/sample/readings.csv", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const fb::ReadingsFileContent content = fb::ParseReadingsFile(bytes.str());
    EXPECT_TRUE(content.problems.empty());
    reader->SetReadings(content.entries);
    const std::pair<const char *, const char *> cases[] = {
        {"青葉原駅", "アオバハラエキ"},
        {"東川橋", "ヒガシカワバシ"},
        {"新田ニュータウン中央", "ニッタニュータウンチューオー"},
    };
    for (const auto &[text, kana] : cases)
        EXPECT_EQ(reader->Read(text), kana) << text;
    reader->SetReadings({});
}

bool onlyKanaAndPauses(const std::string &reading)
{
    for (char32_t c : fb::DecodeUtf8(reading)) {
        if (!((c >= 0x30A1 && c <= 0x30F4) || c == U'ー' || c == U'、' || c == U'。'))
            return false;
    }
    return true;
}

// What espeak-ng would spell out in English (Japanese letter, Chinese letter) never reaches it.
TEST_F(JapaneseReaderTest, ReadingsHoldOnlyKanaAndPauses)
{
    const std::pair<const char *, const char *> cases[] = {
        {"次は、カフェすえひろ・西本整形外科・リハビリクリニックです。",
         "ツギワ、カフェスエヒロ、ニシモトセイケイゲカ、リハビリクリニックデス。"},
        {"旭ヶ丘", "アサヒガオカ"},
        {"ヶ丘", "ガオカ"},
        {"緑ケ丘", "ミドリガオカ"},
        {"一ヶ月", "イッカゲツ"},
        {"3ヶ所", "サンカショ"},
        {"八ヶ岳", "ヤツガタケ"},
        {"㈱中川", "カブシキガイシャナカガワ"},
        {"中川(株)前", "ナカガワカブシキガイシャマエ"},
        // A kanji the system dictionary lacks, from the second one.
        {"宇城", "ウキ"},
        // 埜 is in neither: left out.
        {"若埜", "ワカ"},
        {"らくち～の", "ラクチーノ"},
        // & between two names is said; alone or between spaces it is a pause.
        {"A&B", "エーアンドビー"},
        {"Ａ＆Ｂ前", "エーアンドビーマエ"},
        {"A & B", "エー、ビー"},
        {"🚌駅前★", "エキマエ"},
    };
    for (const auto &[text, kana] : cases)
        EXPECT_EQ(reader->Read(text), kana) << text;
    for (const char *text : {"ＡＢＣ１２３", "①②", "〒100-0001", "Ｅ＆Ｓ", "（）", "…ヽ", "¥500",
                             "♪次は", "〓", "ｶﾞｯｺｳ･ﾏｴ", "こヽろ"}) {
        const std::string kana = reader->Read(text);
        EXPECT_TRUE(onlyKanaAndPauses(kana)) << text << " → " << kana;
        for (const fb::ReadingPiece &piece : reader->ReadPieces(text))
            EXPECT_TRUE(!piece.given || onlyKanaAndPauses(piece.text))
                << text << " → " << piece.text;
    }
}

// 市役所前（熊本）: the feed's reading when there is one, else the qualifier as a phrase of its
// own (前 before the bracket is no prefix ゼン), and a pole number not at all.
TEST_F(JapaneseReaderTest, BracketedQualifiers)
{
    EXPECT_EQ(reader->Read("市役所前（熊本）"), "シヤクショマエ、クマモト");
    EXPECT_EQ(reader->Read("学校前［草津中］"), "ガッコーマエ、クサツナカ");
    EXPECT_EQ(reader->Read("かささぎの里前(1)"), "カササギノサトマエ");
    reader->SetReadings(
        {{"市役所前（熊本）", "しやくしょまえ"},
         {"愛宕住宅前（山田商会前）", "あたごじゅうたくまえ（やまだしょうかいまえ）"}});
    EXPECT_EQ(reader->Read("市役所前（熊本）"), "シヤクショマエ");
    EXPECT_EQ(reader->Read("愛宕住宅前（山田商会前）"),
              "アタゴジュウタクマエ、ヤマダショウカイマエ");
    reader->SetReadings({});
}

// Where the dictionary reads a place as ordinary words.
TEST_F(JapaneseReaderTest, PlaceNames)
{
    const std::pair<const char *, const char *> cases[] = {
        {"二軒屋橋", "ニケンヤバシ"},
        {"上今江", "カミイマエ"},
        {"吉水上", "ヨシミズカミ"},
        {"黒の前バス停", "クロノマエバステイ"},
        {"清光寺前", "セイコージマエ"},
        {"ローソン角", "ローソンカド"},
        {"琴浦北小前", "コトーラキタショウマエ"},
        {"芳泉高入口", "ホーセンコウイリグチ"},
        {"ニシナ加須山店前", "ニシナカスヤマテンマエ"},
        {"増田宿", "マスダシュク"},
        {"富山駅前", "トヤマエキマエ"},
        {"上西原", "カミニシハラ"},
        {"森田池", "モリタイケ"},
        {"北中学校", "キタチュウガッコー"},
        {"大椿", "オオツバキ"},
        {"大吉田", "オオヨシダ"},
        {"大病院", "ダイビョーイン"},
        {"大駐車場", "ダイチューシャジョー"},
        {"小北野", "コキタノ"},
        {"小規模", "ショーキボ"},
        {"本町四ツ角", "ホンマチヨツカド"},
        {"若宮八幡宮", "ワカミヤハチマングー"},
        {"堀川橋西", "ホリカワバシニシ"},
        {"北野公民館南", "キタノコーミンカンミナミ"},
        {"館前", "タテマエ"},
        {"消防団第三分団前", "ショーボーダンダイサンブンダンマエ"},
        {"蔵王高原", "ザオーコウゲン"},
        {"上高原", "カミタカハラ"},
        {"工場東門前", "コージョーヒガシモンマエ"},
        {"大学門前", "ダイガクモンマエ"},
        {"善光寺門前", "ゼンコージモンゼン"},
        {"門前", "モンゼン"},
        {"北野団地口", "キタノダンチグチ"},
        {"北野団地中", "キタノダンチナカ"},
        {"北野団地中央", "キタノダンチチューオー"},
        {"稲荷社前", "イナリシャマエ"},
        {"北野牧場", "キタノボクジョウ"},
        {"北野水門", "キタノスイモン"},
        // Cut by the system dictionary into given names (森 モリ, 林 ハヤシ); read by the
        // second one.
        {"森林水産会館前", "シンリンスイサンカイカンマエ"},
    };
    for (const auto &[text, kana] : cases)
        EXPECT_EQ(reader->Read(text), kana) << text;
    // The region's towns in the readings tell how it reads 町 (神田町 of Toyama's towns).
    EXPECT_EQ(reader->Read("神田町"), "カンダマチ");
    std::vector<fb::SpokenReading> choTowns;
    for (const char *town : {"本", "栄", "旭", "東", "緑"})
        choTowns.push_back({std::string(town) + "町", "ちょう"});
    reader->SetReadings(choTowns);
    EXPECT_EQ(reader->Read("神田町"), "カンダチョウ");
    reader->SetReadings({});
}

// The towns of the route's city are read as the town list reads them, but only as words of
// their own: 上橋 of 井上橋 is none.
TEST_F(JapaneseReaderTest, TownsOfTheCityAreWholeWords)
{
    reader->SetReadings({{"上橋", "かみはし", true}, {"東町", "あずまちょう", true}});
    EXPECT_EQ(reader->Read("井上橋"), "イノーエバシ");
    EXPECT_EQ(reader->Read("東町二丁目"), "アズマチョウニチョウメ");
    reader->SetReadings({{"上橋", "かみはし"}});
    EXPECT_EQ(reader->Read("井上橋"), "イカミハシ");
    reader->SetReadings({});
}

// What follows a town is cut and read as in the whole name, not as a text of its own (口 alone is
// クチ, 橋 alone ハシ).
TEST_F(JapaneseReaderTest, TheRestOfANameKeepsTheContextOfTheTown)
{
    reader->SetReadings({{"森山", "しんざん", true}});
    const std::pair<const char *, const char *> cases[] = {
        {"森山口", "シンザングチ"},
        {"森山橋", "シンザンバシ"},
        {"森山西口", "シンザンニシグチ"},
        {"森山・口", "シンザン、クチ"},
    };
    for (const auto &[text, kana] : cases)
        EXPECT_EQ(reader->Read(text), kana) << text;
    reader->SetReadings({});
}

// For a voice with a text analysis of its own: our readings as katakana, each apart, the rest
// as text, with no pause at either end.
TEST_F(JapaneseReaderTest, PiecesForAVoiceThatReadsText)
{
    reader->SetReadings({{"母恋", "ぼこい"}});
    std::string joined;
    for (const fb::ReadingPiece &piece :
         reader->ReadPieces("、次は、母恋・宇城1丁目です。お降りの方は"))
        joined += piece.given ? "[" + piece.text + "]" : "<" + piece.text + ">";
    EXPECT_EQ(joined, "<次は、>[ボコイ]<、>[ウキ][イッチョウメ]<です。>[オーリノカタ]<は>");
    reader->SetReadings({});
}

// The first create() is given a user dictionary that does not exist and still returns a reader. A
// missing system dictionary folder returns none and fills error.
TEST(JapaneseReader, OnlyTheSystemDictionaryIsRequired)
{
    std::string error;
    EXPECT_NE(fb::JapaneseReader::create(error, "/nonexistent/user.dic"), nullptr);
    EXPECT_EQ(fb::JapaneseReader::create(error, "", "/nonexistent/ipadic"), nullptr);
    EXPECT_FALSE(error.empty());
}

// Speech availability is decided at start-up from these checks alone, before anything loads.
TEST(JapaneseReader, InstalledAgreesWithWhatLoads)
{
    namespace fs = std::filesystem;
    const fs::path partial
        = fs::temp_directory_path() / ("fb_ipadic_" + std::to_string(::getpid()));
    fs::create_directories(partial);
    // Links four dictionary files into the folder and leaves out matrix.bin, the one that
    // Installed must then name.
    for (const char *file : {"dicrc", "sys.dic", "unk.dic", "char.bin"})
        fs::create_symlink(fs::path(fb::SystemDictionaryDir) / file, partial / file);
    std::string error;
    EXPECT_TRUE(fb::JapaneseReader::Installed(error)) << error;
    EXPECT_FALSE(fb::JapaneseReader::Installed(error, partial.string()));
    EXPECT_NE(error.find("matrix.bin"), std::string::npos) << error;
    EXPECT_EQ(fb::JapaneseReader::create(error, "", partial.string()), nullptr);
    // Deletes the links, not the installed files they point to.
    fs::remove_all(partial);
}

} // namespace
