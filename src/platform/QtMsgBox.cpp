/*
 * Builds a fresh QMessageBox for each call, maps icon and buttons to Qt's values, and blocks in
 * exec until the user answers.
 */
#include "QtMsgBox.h"

#include <QMessageBox>

namespace fb {

MsgResult QtMsgBox::Show(const std::string &text, const std::string &title, MsgIcon icon,
                         MsgButtons buttons)
{
    QMessageBox box(m_owner);
    box.setWindowTitle(QString::fromStdString(title));
    // The messages break lines with "\r\n", while Qt needs only "\n".
    box.setText(QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // There is no default branch, so a new MsgIcon value needs its own case here or the box shows
    // no icon.
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Pressing Enter straight away therefore answers Yes.
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    // Anything but Yes counts as No, including closing the box with Escape.
    if (buttons == MsgButtons::YesNo)
        return result == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    return MsgResult::Ok;
}

} // namespace fb
