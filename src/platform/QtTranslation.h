#pragma once

namespace fb {

// Qt's own texts in Japanese: the standard buttons (はい(Y), いいえ(N), キャンセル) and the
// file, folder and colour pickers. False when the translation is not installed; the program
// then goes on with Qt's English.
bool InstallQtJapanese();

} // namespace fb
