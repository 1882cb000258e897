/*
 * Opens the real Qt colour and file pickers and checks what goes into them and what comes back.
 * Each call blocks until its picker closes, so whenModal queues the operator's part beforehand.
 * That part reads what the picker shows, makes a choice and accepts or rejects.
 */
#include "platform/QtFileDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace fb {
namespace {

// Runs what the test would do in the picker once the picker is up.
void whenModal(std::function<void(QWidget *)> act)
{
    // The zero timer waits until an event loop runs, which here is the picker's own. It takes a
    // copy of act because whenModal has returned by then.
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

// Gives each slot its own grey, 0x00010101 for the first and 0x00020202 for the second, so a moved
// or overwritten slot shows.
CustColors numbered()
{
    CustColors colours {};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = ColorRef(0x00010101 * (i + 1));
    return colours;
}

TEST(QtFileDialogs, ColourDialogCancelChangesNothing)
{
    QtFileDialogs dialogs;
    ColorRef colour = 0x00336699;
    CustColors custom = numbered();
    whenModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    EXPECT_EQ(dialogs.Kel3ChooseColor(nullptr, colour, custom), 0);
    EXPECT_EQ(colour, 0x00336699u);
    EXPECT_EQ(custom, numbered());
}

TEST(QtFileDialogs, ColourDialogHandsBackTheChoiceAsBgr)
{
    QtFileDialogs dialogs;
    ColorRef colour = 0x00336699;
    CustColors custom = numbered();
    QColor start;
    whenModal([&start](QWidget *w) {
        auto *picker = qobject_cast<QColorDialog *>(w);
        ASSERT_NE(picker, nullptr);
        start = picker->currentColor();
        picker->setCurrentColor(QColor(0x11, 0x22, 0x33));
        // The custom colours are static in QColorDialog, shared by its instances, so this is set
        // while the picker is up, as an operator would.
        QColorDialog::setCustomColor(0, QColor(0xAA, 0xBB, 0xCC));
        picker->accept();
    });
    EXPECT_EQ(dialogs.Kel3ChooseColor(nullptr, colour, custom), 1);
    EXPECT_EQ(start, QColor(0x99, 0x66, 0x33));
    // Red is in the lowest byte: the chosen 0x11, 0x22, 0x33 comes back as 0x00332211.
    EXPECT_EQ(colour, 0x00332211u);
    EXPECT_EQ(custom[0], 0x00CCBBAAu);
    EXPECT_EQ(custom[15], numbered()[15]);
    EXPECT_EQ(custom[16], numbered()[16]) << "Qt has no 17th slot: ours stays as it was";
}

TEST(QtFileDialogs, FileDialogShowsTheFiltersAndReturnsTheChoice)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString file = temp.filePath(QStringLiteral("chime.wav"));
    std::ofstream(file.toStdString()) << "x";
    QtFileDialogs dialogs;
    const char pairs[] = "Waveサウンド(*.wav)\0*.wav\0MIDI\0*.mid\0\0";
    // The length is given because a plain conversion would stop at the first NUL; the 1 taken off
    // is the compiler's own.
    const std::string filter(pairs, sizeof pairs - 1);
    QStringList shown;
    QString title;
    whenModal([&](QWidget *w) {
        auto *picker = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(picker, nullptr);
        shown = picker->nameFilters();
        title = picker->windowTitle();
        picker->reject();
    });
    const std::string initial = temp.path().toStdString();
    EXPECT_EQ(dialogs.Kel3FileDlg(nullptr, 0, filter, initial, "サウンドの選択"), "");
    EXPECT_EQ(
        shown,
        (QStringList {QString::fromUtf8("Waveサウンド(*.wav)"), QStringLiteral("MIDI (*.mid)")}));
    EXPECT_EQ(title, QString::fromUtf8("サウンドの選択"));

    whenModal([&](QWidget *w) {
        auto *picker = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(picker, nullptr);
        picker->selectFile(file);
        // accept is protected in QFileDialog but public in QDialog, hence the cast; being virtual,
        // it still runs the file dialog's version.
        static_cast<QDialog *>(picker)->accept();
    });
    EXPECT_EQ(dialogs.Kel3FileDlg(nullptr, 0, filter, initial, "サウンドの選択"),
              file.toStdString());
}

} // namespace
} // namespace fb
