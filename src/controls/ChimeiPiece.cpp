#include "controls/ChimeiPiece.h"

#include "base/ShiftJis.h"

#include <algorithm>
#include <iterator>

namespace fb {

const char *const ChimeiPiece::LongVowelMark = "ー";
const char *const ChimeiPiece::VerticalStroke = "丨";

ChimeiPiece ChimeiPiece::forPiece(const std::string &utf8, int16_t fontMode)
{
    // Brackets, arrows and the like lie on their side in vertical writing.
    static const char *const turnedPieces[] = {
        "（", "）", "『", "』", "〔", "〕", "「", "」", "［", "］", "＜", "＞", "｛",
        "｝", "〈", "〉", "《", "》", "【", "】", "～", "＝", "→",  "←",  "⇒",  "⇔",
    };
    ChimeiPiece piece;
    piece.drawn = utf8;
    if (utf8 == LongVowelMark) {
        piece.drawn = VerticalStroke;
    } else if (utf8 == "申" || utf8 == "山") {
        // The Gothic face sits these one dot left of the matrix's centre.
        if (fontMode == 0 || fontMode == 2)
            piece.offsetX = 1;
    } else if (utf8 == "。" || utf8 == "、") {
        piece.offsetX = 10;
        piece.offsetY = -10;
    } else if (LenB_ASCII(utf8) == 1) {
        // A half-width character alone in its cell stands in the middle of it.
        piece.offsetX = HalfWidthCentre;
    } else {
        piece.turned = std::any_of(std::begin(turnedPieces), std::end(turnedPieces),
                                   [&utf8](const char *t) { return utf8 == t; });
    }
    return piece;
}

} // namespace fb
