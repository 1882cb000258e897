#pragma once

#include <QString>

namespace fb {

// Maps the font names the board was designed with onto the fonts this system has:
// "ＭＳ ゴシック" → IPAGothic, "ＭＳ 明朝" → IPAMincho, "ＭＳ Ｐゴシック" → IPAPGothic,
// "M_DegitA/B/C" → DSEG7 Classic / Modern / Classic Mini, "M_NumC2" → IPAGothic.
// Call once after the QApplication exists.
void InstallFontSubstitutions();

// The family to ask for in place of a designed one: its stand-in above when the system lacks
// the designed font and the substitutions are installed, else the designed one. Asked for by a
// name it does not have, Qt searches every installed font before it tries the stand-in, for
// each new size; asked for by the stand-in it finds the same font at once.
QString InstalledFamily(const QString &designed);

} // namespace fb
