/*
 * Converts between the program's UTF-8 strings and ColorRef values and Qt's types around modal
 * dialogs. A cancelled file or folder dialog gives a null QString, which becomes "".
 */
#include "QtFileDialogs.h"

#include "platform/FileFilter.h"
#include "platform/QtColor.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

#include <algorithm>

namespace fb {

namespace {

// The cast adjusts nothing, so the pointer must have been a QWidget * when it was turned into void
// *.
QWidget *ownerWidget(void *owner)
{
    return static_cast<QWidget *>(owner);
}

} // namespace

std::string QtFileDialogs::Kel3FileDlg(void *owner, int, const std::string &filter,
                                       const std::string &initial, const std::string &title)
{
    QStringList filters;
    for (const std::string &f : NameFiltersFromPairs(filter))
        filters << QString::fromStdString(f);
    // Qt expects the filters as one string separated by ";;".
    const QString path = QFileDialog::getOpenFileName(
        ownerWidget(owner), QString::fromStdString(title), QString::fromStdString(initial),
        filters.join(QStringLiteral(";;")));
    return path.toStdString();
}

std::string QtFileDialogs::Kel3FolderDlg(void *owner, const std::string &prompt)
{
    return QFileDialog::getExistingDirectory(ownerWidget(owner), QString::fromStdString(prompt))
        .toStdString();
}

int32_t QtFileDialogs::Kel3ChooseColor(void *owner, ColorRef &colour, CustColors &custom)
{
    // Qt keeps 16 custom colours; the 17th of our table stays as it is.
    const int shared = std::min<int>(QColorDialog::customCount(), int(custom.size()));
    // Qt's custom colours are shared by the whole application, so the caller's table is loaded
    // before the dialog is built.
    for (int i = 0; i < shared; ++i)
        QColorDialog::setCustomColor(i, toQColor(custom[std::size_t(i)]));
    QColorDialog dialog(toQColor(colour), ownerWidget(owner));
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Copied back even after a cancel, so custom colours defined in the dialog are kept while
    // colour stays unchanged.
    for (int i = 0; i < shared; ++i)
        custom[std::size_t(i)] = fromQColor(QColorDialog::customColor(i));
    if (!chosen)
        return 0;
    colour = fromQColor(dialog.selectedColor());
    return 1;
}

} // namespace fb
