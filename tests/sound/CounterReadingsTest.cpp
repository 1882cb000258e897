/*
 * Checks how a number and the counter after it are turned into katakana, first with digits and
 * counter handed over apart, then with numbers found inside running text. Both cases are tables of
 * input and expected reading; a row that fails prints its input and the rows after it still run.
 */
#include "sound/CounterReadings.h"

#include <gtest/gtest.h>

namespace {

TEST(CounterReadings, SoundChangesByTheLastDigit)
{
    // The end of the number decides, whatever its size: 11丁目 ends as 1丁目 does and 20丁目 as 10丁目.
    // The counter matters too: 4 is ヨン before 番 but ヨ before 条. For 円 the result is empty.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"1", "丁目", "イッチョウメ"},
        {"2", "丁目", "ニチョウメ"},
        {"3", "丁目", "サンチョウメ"},
        {"4", "丁目", "ヨンチョウメ"},
        {"6", "丁目", "ロクチョウメ"},
        {"8", "丁目", "ハッチョウメ"},
        {"9", "丁目", "キュウチョウメ"},
        {"10", "丁目", "ジュッチョウメ"},
        {"11", "丁目", "ジュウイッチョウメ"},
        {"20", "丁目", "ニジュッチョウメ"},
        {"100", "丁目", "ヒャクチョウメ"},
        {"4", "番", "ヨンバン"},
        {"7", "番地", "ナナバンチ"},
        {"9", "号", "キュウゴウ"},
        {"4", "条", "ヨジョウ"},
        {"7", "条", "シチジョウ"},
        {"19", "条", "ジュウクジョウ"},
        {"1", "区", "イック"},
        {"6", "区", "ロック"},
        {"30", "区", "サンジュック"},
        {"8", "線", "ハッセン"},
        {"1", "本", "イッポン"},
        {"3", "本", "サンボン"},
        {"2", "本", "ニホン"},
        {"4", "分", "ヨンプン"},
        {"5", "分", "ゴフン"},
        {"10", "分", "ジュップン"},
        {"9", "時", "クジ"},
        {"14", "時", "ジュウヨジ"},
        {"0", "番", "ゼロバン"},
        {"1", "円", ""},
    };
    for (const auto &[digits, counter, kana] : cases)
        EXPECT_EQ(fb::ReadCounter(digits, counter), kana) << digits << counter;
}

// Brackets mark the pieces whose reading is given, so one string shows both the cut and the
// reading.
std::string joined(const std::string &text)
{
    std::string out;
    for (const fb::ReadingPiece &piece : fb::ReadCountersIn(text))
        out += piece.given ? "[" + piece.text + "]" : piece.text;
    return out;
}

TEST(CounterReadings, NumbersBeforeCountersInText)
{
    // Numbers that must stay text are here too: 十分 before ご, decimals such as 3.5分, and 分 when it
    // begins 分団.
    const std::pair<const char *, const char *> cases[] = {
        {"本町1丁目", "本町[イッチョウメ]"},
        {"十一丁目", "[ジュウイッチョウメ]"},
        {"二十丁目前", "[ニジュッチョウメ]前"},
        {"北一条西六丁目", "北[イチジョウ]西[ロクチョウメ]"},
        {"3番線", "[サンバン]線"},
        {"12番地", "[ジュウニバンチ]"},
        {"3.5分", "3.5分"},
        {"十分ご注意", "十分ご注意"},
        {"二十分", "[ニジュップン]"},
        {"10分", "[ジュップン]"},
        {"第七分団", "第七分団"},
        {"2分団前", "2分団前"},
        {"一般", "一般"},
        {"万代", "万代"},
        {"123", "123"},
    };
    for (const auto &[text, read] : cases)
        EXPECT_EQ(joined(text), read) << text;
}

} // namespace
