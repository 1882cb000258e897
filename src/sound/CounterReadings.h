#pragma once

#include "sound/ReadingPiece.h"

#include <string>
#include <vector>

namespace fb {

// The sound changes of a number before its counter (1丁目 イッチョウメ, 3本 サンボン, 4時 ヨジ),
// by the number's last digit; a number that ends in 0 after a non-zero tens digit changes as
// 10 does. The numbers are ASCII digits or kanji numerals (十一, 二十, 一〇). 箇 before 月, 所
// and 国 is read in every way it is written (一ヶ月 イッカゲツ, 3か所 サンカショ).

// The katakana of a number (ASCII digits) and the counter after it, "" when counter is none
// of the table's.
std::string ReadCounter(const std::string &digits, const std::string &counter);

// text (normalised) cut into pieces where a number is followed by a counter, those read as
// given; the rest is left to the dictionary. kanaForms also takes counters written in katakana
// (1チョウメ), as the readings of a readings file write them.
std::vector<ReadingPiece> ReadCountersIn(const std::string &text, bool kanaForms = false);

} // namespace fb
