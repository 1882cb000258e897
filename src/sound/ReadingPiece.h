#pragma once

#include <string>

namespace fb {

// A stretch of text on its way to the voice: katakana read as given, or text the dictionary
// reads.
struct ReadingPiece
{
    std::string text;
    bool given = false;
};

} // namespace fb
