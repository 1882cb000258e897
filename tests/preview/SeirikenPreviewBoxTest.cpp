/*
 * Exercises the preview widget with real Qt objects: its size and image, the copy menu and the
 * clipboard. The last test joins the widget to the plug-in host and the preview pane, loading a
 * ticket file through SetPlgin and then drawing it into the same widget. Results are judged by
 * pixels, read from the image, the clipboard or a grab of the widget.
 */
#include "preview/SeirikenPreviewBox.h"

#include "companion/PlgInfo.h"
#include "preview/QtPluginHost.h"
#include "preview/QtPreviewPane.h"
#include "preview/SetPlgin.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace fb {
namespace {

// Counts pixels whose grey value is below 128; each comparison adds 0 or 1, so a white picture
// gives 0.
int darkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

TEST(SeirikenPreviewBox, CopyPutsTheImageOnTheClipboard)
{
    SeirikenPreviewBox box;
    box.SizePreview(60, 40);
    box.Image().setPixel(10, 20, qRgb(0, 0, 0));
    // Emptied first, so that a picture left by something else cannot pass for the copy.
    QApplication::clipboard()->clear();
    box.MnuHideCopy_Click();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(60, 40));
    // The mask drops the alpha byte, leaving only the colour to compare.
    EXPECT_EQ(copied.pixel(10, 20) & 0xFFFFFF, 0u);
    EXPECT_EQ(copied.pixel(11, 20) & 0xFFFFFF, 0xFFFFFFu);

    // An empty preview copies a white picture.
    box.ClearToWhite();
    box.MnuHideCopy_Click();
    EXPECT_EQ(darkPixels(QApplication::clipboard()->image()), 0);
}

TEST(SeirikenPreviewBox, OnlyARightClickOffersTheCopyMenu)
{
    SeirikenPreviewBox box;
    box.SizePreview(60, 40);
    box.show();
    ASSERT_EQ(box.MnuHide()->actions().size(), 1);
    EXPECT_EQ(box.MnuHide()->actions()[0]->text(), QStringLiteral("コピー(&C)"));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    // The left click has to come first: after the right click the menu would already be open.
    EXPECT_FALSE(box.MnuHide()->isVisible());
    QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(5, 5));
    // Reached only once the click has been handled, so the menu must open without waiting for a
    // choice.
    EXPECT_TRUE(box.MnuHide()->isVisible());
    box.MnuHide()->hide();
}

TEST(SeirikenPreviewBox, TakesThePictureSizeAndShowsItsImage)
{
    SeirikenPreviewBox box;
    box.SizePreview(120, 80);
    EXPECT_EQ(box.size(), QSize(120, 80));
    EXPECT_EQ(box.Image().size(), QSize(120, 80));
    box.Image().fill(Qt::black);
    EXPECT_EQ(box.grab().toImage().pixel(60, 40) & 0xFFFFFF, 0u);
    box.ClearToWhite();
    EXPECT_EQ(darkPixels(box.grab().toImage()), 0);
}

TEST(QtHosts, LoadAPluginAndDrawItsTicket)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.4SP"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The black box covers the whole 90 by 70 ticket, so every pixel of the drawn preview must be
    // dark.
    f.write("[ticket]\nwidth = 90\nheight = 70\ncompany-switch = 1\n"
            "[notes]\n注意\n[companies]\n東町交通\n"
            "[box]\nx = 0\ny = 0\nwidth = 90\nheight = 70\nfill = #000000\n");
    // Closing writes out what QFile still buffers, before the plug-in is read back by path.
    f.close();

    QListWidget list1;
    QPlainTextEdit comment;
    SeirikenPreviewBox preview;
    QComboBox combo1;
    QtPluginHost host(&list1, &comment, &preview, &combo1);
    ASSERT_TRUE(SetPlgin(path.toStdString(), host));
    EXPECT_EQ(list1.count(), 6);
    EXPECT_EQ(list1.item(5)->text(), QStringLiteral("社名切り替え:---> 可能"));
    EXPECT_EQ(comment.toPlainText(), QStringLiteral("注意"));
    EXPECT_EQ(combo1.count(), 1);
    EXPECT_EQ(preview.size(), QSize(90, 70));

    QtPreviewPane pane(&preview, &combo1);
    // Deselects the single company; the pane reports this as -1, the same value then passed to
    // DrawTicket.
    combo1.setCurrentIndex(-1);
    EXPECT_EQ(pane.CompanyIndex(), -1);
    pane.DrawTicket(path.toStdString(), "", "", "", 0, 1, 1, -1);
    EXPECT_EQ(darkPixels(preview.Image()), 90 * 70);
    pane.ClearToWhite();
    EXPECT_EQ(darkPixels(preview.Image()), 0);

    // A refused file leaves what the dialog showed.
    EXPECT_FALSE(SetPlgin(dir.filePath(QStringLiteral("none.4SP")).toStdString(), host));
    EXPECT_EQ(list1.count(), 6);
    EXPECT_EQ(preview.size(), QSize(90, 70));
}

} // namespace
} // namespace fb
