/*
 * Builds and runs a modal box with the given text and an OK button; the result is 1 after OK and 0
 * when it is dismissed otherwise.
 */
#include "Call_dlg110.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace fb {

int32_t Call_dlg110(QWidget *owner, int32_t kind, const std::string &text)
{
    Q_UNUSED(kind);
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("バージョン情報"));
    auto *layout = new QVBoxLayout(&dialog);
    // Label and buttons start without a parent; adding them to the layout makes the dialog their
    // owner.
    auto *label = new QLabel(
        QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).trimmed());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    return dialog.exec();
}

} // namespace fb
