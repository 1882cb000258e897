// The text steps of the Japanese reader that need no dictionary.
#include "sound/ReadingText.h"
#include "sound/ReadingMatcher.h"
#include "sound/ReadingPhrases.h"

#include <gtest/gtest.h>

namespace {

// Hiragana turns into katakana, while kanji, Latin letters, digits and symbols are dropped, down
// to an empty result if nothing else is there. A wave dash between kana becomes a long vowel mark,
// but at the end it goes, as does a trailing comma.
TEST(ReadingText, KanaOnlyLeavesAVoiceNothingToSpellOut)
{
    const std::pair<const char *, const char *> cases[] = {
        {"つぎは、エキマエです。", "ツギハ、エキマエデス。"},
        // Spaces, middle dots and punctuation are pauses, one at a time, none in front.
        {"、、エキ　マエ・・ニシ！", "エキ、マエ、ニシ。"},
        {"エキ、", "エキ"},
        {"ラクチ~ノ", "ラクチーノ"},
        {"ラクチ〜", "ラクチ"},
        {"、ーア", "ア"},
        {"ヶヵ", "ケカ"},
        {"サヽキ", "ササキ"},
        {"駅ABC123★㈱", ""},
    };
    for (const auto &[kana, spoken] : cases)
        EXPECT_EQ(fb::KanaOnly(kana), spoken) << kana;
}

TEST(ReadingText, CircledAndSquaredFormsStandForWhatTheySay)
{
    const std::pair<const char *, const char *> cases[] = {
        {"①番", "1番"}, {"⑴", "(1)"}, {"㉑", "21"},   {"㈱中川", "(株)中川"},
        {"㊑", "(株)"}, {"㊤", "上"}, {"㍻", "平成"}, {"10㌔", "10キロ"},
    };
    for (const auto &[text, normal] : cases)
        EXPECT_EQ(fb::NormalizeForReading(text), normal) << text;
}

// Shows the pieces as one string, split by bars. Square brackets mark a piece whose reading is
// already given, so a case also fails when the text is right but that flag is wrong.
std::string joined(const std::vector<fb::ReadingPiece> &pieces)
{
    std::string out;
    for (const fb::ReadingPiece &piece : pieces)
        out += (out.empty() ? "" : "|") + (piece.given ? "[" + piece.text + "]" : piece.text);
    return out;
}

// A qualifier that is kept gets a pause on both sides, and one left out leaves a single pause. The
// company mark in brackets is neither: it becomes a given reading with no pause around it.
TEST(ReadingPhrases, QualifiersAreSeparatePhrasesOrLeftOut)
{
    const std::pair<const char *, const char *> cases[] = {
        {"市役所前(熊本)", "市役所前|、|熊本|、"},
        {"学校前【草津中】前", "学校前|、|草津中|、|前"},
        {"ヒスイ海岸駅「ヒスイテラス」", "ヒスイ海岸駅|、|ヒスイテラス|、"},
        // Never spoken: pole numbers and letters, directions, stands, romanisations. A
        // separator at either end stays a pause, for the reading given before or after it.
        {"かささぎの里前(1)", "かささぎの里前|、"},
        {"勝山〔1〕", "勝山|、"},
        {"県営茶畑団地(上り)", "県営茶畑団地|、"},
        {"前橋駅 (5番のりば)", "前橋駅|、"},
        {"鳥原(おりば)", "鳥原|、"},
        {"後楽園前(Korakuen)", "後楽園前|、"},
        {"中川(株)前", "中川|[カブシキガイシャ]|前"},
        {"カフェすえひろ・西本整形外科", "カフェすえひろ|、|西本整形外科"},
        {"駅前(閉じない", "駅前|、|閉じない"},
        {"・(1)", "、"},
    };
    for (const auto &[text, phrases] : cases)
        EXPECT_EQ(joined(fb::SplitPhrases(text)), phrases) << text;
}

TEST(ReadingMatcher, ReadingsAreSpokenAsFeedsWriteThem)
{
    // The digit before ちょうめ takes the contracted reading イッ, but ちょうめん is another word, so there
    // the plain イチ stays.
    const std::pair<const char *, const char *> cases[] = {
        {"ほくぎんかど（としょかん）", "ホクギンカド、トショカン"},
        {"たらじるかいどう･ぱーくごるふじょう", "タラジルカイドウ、パークゴルフジョウ"},
        {"あらかわ１ちょうめ", "アラカワイッチョウメ"},
        {"あ1ちょうめん", "アイチチョウメン"},
        {"ｱｵﾊﾞ ｴｷ", "アオバ、エキ"},
        {"JRこじま", "ジェーアールコジマ"},
    };
    for (const auto &[reading, spoken] : cases)
        EXPECT_EQ(fb::SpokenFormOf(reading), spoken) << reading;
    const fb::ReadingMatcher matcher(
        std::vector<fb::SpokenReading> {{"市役所前（熊本）", "しやくしょまえ（くまもと）"}});
    // The text is normalised before the split while the entry went in as written, and the two must
    // still match. The whole name, brackets included, comes back as one given piece with a pause
    // in place of the brackets.
    EXPECT_EQ(joined(matcher.Split(fb::NormalizeForReading("市役所前（熊本）"))),
              "[シヤクショマエ、クマモト]");
}

} // namespace
