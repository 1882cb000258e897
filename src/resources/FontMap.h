#pragma once

namespace fb {

// Maps the font names the board was designed with onto the fonts this system has:
// "ＭＳ ゴシック" → IPAGothic, "ＭＳ 明朝" → IPAMincho, "ＭＳ Ｐゴシック" → IPAPGothic,
// "M_DegitA/B/C" → DSEG7 Classic / Modern / Classic Mini, "M_NumC2" → IPAGothic.
// Call once after the QApplication exists.
void InstallFontSubstitutions();

} // namespace fb
