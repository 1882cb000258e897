#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace fb {

// Small builders shared by the option pages. Texts are UTF-8.
QLabel *label(const char *text, QWidget *parent);
QLabel *wrappedLabel(const char *text, QWidget *parent);
// A drop-down list of "1" .. "last", the first selected.
QComboBox *numberList(int last, QWidget *parent);
// A path box too narrow for a long path: its tool tip gives the file name and the folder.
void showPathInToolTip(QLineEdit *edit);
// That tool tip for path.
QString pathToolTip(const QString &path);

} // namespace fb
