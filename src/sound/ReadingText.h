#pragma once

#include <string>

namespace fb {

// Prepares UTF-8 text for the Japanese reader: full-width ASCII becomes ASCII, the ideographic
// space a space, half-width katakana full-width (with its voicing marks joined), circled and
// squared forms (①, ㈱, ㍻, ㌔) what they stand for, as NFKC does for these ranges; then the
// thousands separators of numbers are dropped ("1,200" → "1200").
std::string NormalizeForReading(const std::string &utf8);

// Hiragana to katakana; anything else is kept.
std::string ToKatakana(const std::string &utf8);

// What a voice may be handed: katakana, ー and the pauses 、 and 。. Hiragana becomes
// katakana, punctuation and spaces a pause (。 where a sentence ends), a wave dash between kana
// a long vowel; anything else is dropped. Runs of pauses become one, none is left in front.
std::string KanaOnly(const std::string &kana);

bool IsKanji(char32_t c);
// Hiragana, katakana or the long-vowel mark.
bool IsKana(char32_t c);
// A character that stands between phrases: spaces, punctuation, brackets, the middle dot.
bool IsPauseMark(char32_t c);

} // namespace fb
