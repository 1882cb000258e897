#pragma once

class QTranslator;

namespace fb {

// Qt's own texts in Japanese: the standard buttons (はい(Y), いいえ(N), キャンセル) and the
// file, folder and colour pickers. Returns the translation, which the application owns, or
// null when it is not installed; the program then goes on with Qt's English.
QTranslator *InstallQtJapanese();

} // namespace fb
