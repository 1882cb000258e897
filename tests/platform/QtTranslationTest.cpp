/*
 * Checks that Qt's own dialogs show Japanese while the translator from InstallQtJapanese exists,
 * and that they return to English once it is destroyed.
 */
#include "platform/QtTranslation.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace fb {
namespace {

TEST(QtTranslation, QtsOwnDialogsSpeakJapanese)
{
    // Owning the translator here lets the test end its effect early: QTranslator's destructor
    // removes it from the application.
    std::unique_ptr<QTranslator> japanese(InstallQtJapanese());
    ASSERT_NE(japanese, nullptr) << "qtbase_ja.qm from qt6-translations-l10n";

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));

    QColorDialog colours;
    EXPECT_NE(colours.windowTitle(), QStringLiteral("Select Color"));
    QFileDialog files;
    // Asks for the widget dialog, whose labels Qt supplies itself.
    files.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_NE(files.labelText(QFileDialog::FileType), QStringLiteral("Files of type:"));
    // An empty label would also differ from the English one, so the inequality alone proves too
    // little.
    EXPECT_FALSE(files.labelText(QFileDialog::FileType).isEmpty());

    // Without it, Qt's English again: the Japanese came from the translation.
    japanese.reset();
    EXPECT_EQ(
        QMessageBox(QMessageBox::NoIcon, {}, {}, QMessageBox::Yes).button(QMessageBox::Yes)->text(),
        QStringLiteral("&Yes"));
}

} // namespace
} // namespace fb
