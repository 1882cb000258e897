/*
 * Builds small Qt labels and number lists, and keeps a line edit's tooltip in step with the path
 * in it.
 */
#include "OptionWidgets.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace fb {

QLabel *label(const char *text, QWidget *parent)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

QLabel *wrappedLabel(const char *text, QWidget *parent)
{
    QLabel *l = label(text, parent);
    l->setWordWrap(true);
    return l;
}

QComboBox *numberList(int last, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    // Entry 0 reads "1", so the number shown is the index plus 1.
    for (int i = 1; i <= last; ++i)
        list->addItem(QString::number(i));
    list->setCurrentIndex(0);
    list->setMaxVisibleItems(12);
    return list;
}

} // namespace fb

namespace fb {

QString pathToolTip(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo file(path);
    // Both arguments are filled in at once, so a "%2" within a file name stays as it is.
    return QStringLiteral("ファイル名：%1\nフォルダ：%2").arg(file.fileName(), file.path());
}

void showPathInToolTip(QLineEdit *edit)
{
    // Text already in the edit gets no tooltip until it next changes.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit](const QString &text) { edit->setToolTip(pathToolTip(text)); });
}

} // namespace fb
