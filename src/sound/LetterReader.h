#pragma once

#include <string>

namespace fb {

// Replaces every Latin letter of a text by the katakana of its English name, case ignored:
// "JR" → "ジェーアール".
std::string ReadLettersIn(const std::string &utf8);

} // namespace fb
