/*
 * Drives the digit settings dialog through Call_dlg100 and checks what it writes back. The call
 * blocks until the dialog closes, so each test first queues a callback with whenOpen or a timer,
 * and the dialog's own event loop runs it. The callback reads or edits the widgets and must close
 * the dialog, or the call never returns. The last test builds the dialog directly and only looks
 * at its fonts.
 */
#include "companion/Call_dlg100.h"
#include "companion/DegitSettingsDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace fb {
namespace {

QDialog *openDialog()
{
    // Takes the first visible dialog it meets, so a test must not leave one open for the next.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Runs `act` on the dialog once it is open, looking again until it shows.
void whenOpen(std::function<void(QDialog *)> act, int triesLeft = 100)
{
    // The callback outlives this function, hence the captures by value. With 100 tries left it
    // looks up to 101 times, about a second in all, before it reports a failure.
    QTimer::singleShot(10, [act, triesLeft] {
        if (QDialog *dialog = openDialog())
            act(dialog);
        else if (triesLeft > 0)
            whenOpen(act, triesLeft - 1);
        else
            ADD_FAILURE() << "the dialog did not open";
    });
}

TEST(Call_dlg100, OkWritesTheEditedValues)
{
    QWidget owner;
    int16_t zeroMode = 1, shift = 2, fillZero = 3;
    QWidget *parent = nullptr;
    // -1 is no expected value, so the checks below also fail if the callback never ran.
    int shownMode = -1, shownShift = -1, shownFill = -1, shiftMax = -1, fillMax = -1;
    // Capturing by reference works because the locals live until Call_dlg100 has returned.
    whenOpen([&](QDialog *dialog) {
        parent = dialog->parentWidget();
        for (int i = 0; i < 4; ++i) {
            // Widgets are found by object name; renaming one in the dialog makes findChild return
            // null here.
            if (dialog->findChild<QRadioButton *>(QStringLiteral("zeroMode%1").arg(i))->isChecked())
                shownMode = i;
        }
        auto *shiftBox = dialog->findChild<QSpinBox *>(QStringLiteral("shift"));
        auto *fillBox = dialog->findChild<QSpinBox *>(QStringLiteral("fillZero"));
        shownShift = shiftBox->value();
        shownFill = fillBox->value();
        shiftMax = shiftBox->maximum();
        fillMax = fillBox->maximum();
        dialog->findChild<QRadioButton *>(QStringLiteral("zeroMode2"))->setChecked(true);
        shiftBox->setValue(4);
        fillBox->setValue(5);
        dialog->accept();
    });
    EXPECT_EQ(Call_dlg100(&owner, 5, &zeroMode, &shift, &fillZero), 1);
    EXPECT_EQ(parent, &owner);
    EXPECT_EQ(shownMode, 1);
    EXPECT_EQ(shownShift, 2);
    EXPECT_EQ(shownFill, 3);
    // Both limits follow from the second argument, 5: the shift stops one below it, the zero fill
    // reaches it.
    EXPECT_EQ(shiftMax, 4);
    EXPECT_EQ(fillMax, 5);
    EXPECT_EQ(zeroMode, 2);
    EXPECT_EQ(shift, 4);
    EXPECT_EQ(fillZero, 5);
}

TEST(Call_dlg100, CancelLeavesTheValues)
{
    int16_t zeroMode = 3, shift = 1, fillZero = 2;
    whenOpen([](QDialog *dialog) {
        // An edit before the reject, so that a dialog writing back on cancel would be noticed.
        dialog->findChild<QSpinBox *>(QStringLiteral("shift"))->setValue(0);
        dialog->reject();
    });
    EXPECT_EQ(Call_dlg100(nullptr, 4, &zeroMode, &shift, &fillZero), 0);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(zeroMode, 3);
    EXPECT_EQ(shift, 1);
    EXPECT_EQ(fillZero, 2);
}

TEST(Call_dlg100, MissingVariableOpensNothing)
{
    bool opened = false;
    QTimer guard; // dies with the test, so it never reaches another test's dialog
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QDialog *dialog = openDialog()) {
            opened = true;
            dialog->reject();
        }
    });
    // A zero timer fires only once an event loop runs. If the call returns without opening
    // anything, it stays silent; if a dialog does open, it closes it and the test cannot hang.
    guard.start(0);
    int16_t zeroMode = 0, shift = 0;
    EXPECT_EQ(Call_dlg100(nullptr, 4, &zeroMode, &shift, nullptr), 0);
    EXPECT_FALSE(opened);
}

TEST(Call_dlg100, TextsFit)
{
    int16_t zeroMode = 0, shift = 0, fillZero = 0;
    whenOpen([](QDialog *dialog) {
        const auto labels = dialog->findChildren<QLabel *>();
        const auto buttons = dialog->findChildren<QAbstractButton *>();
        // Without this, a dialog with no labels would pass the loop unchecked.
        EXPECT_FALSE(labels.isEmpty());
        for (QLabel *label : labels)
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        for (QAbstractButton *button : buttons)
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        dialog->reject();
    });
    Call_dlg100(nullptr, 4, &zeroMode, &shift, &fillZero);
}

TEST(Call_dlg100, TheDialogTakesTheJapaneseFaceOfTheOtherWindows)
{
    const DegitSettingsDialog dialog(nullptr, 4, 0, 0, 0);
    // QFontInfo tells which family was really matched, not the one asked for, so the font has to
    // be installed.
    EXPECT_EQ(QFontInfo(dialog.font()).family(), QStringLiteral("IPAPGothic"));
    for (const QRadioButton *choice : dialog.findChildren<QRadioButton *>())
        EXPECT_EQ(QFontInfo(choice->font()).family(), QStringLiteral("IPAPGothic"));
}

} // namespace
} // namespace fb
