#pragma once

class QComboBox;
class QLabel;
class QWidget;

namespace fb {

// Small builders shared by the option pages. Texts are UTF-8.
QLabel *label(const char *text, QWidget *parent);
QLabel *wrappedLabel(const char *text, QWidget *parent);
// A drop-down list of "1" .. "last", the first selected.
QComboBox *numberList(int last, QWidget *parent);

} // namespace fb
