/*
 * Starts the whole board in a test session and checks its first face: ticket captions, fonts,
 * digits and pictures, then how SeirikenNumSet rewrites the captions. Labels and fare digits are
 * looked up by ticket number, 1 to 40. A test that needs a board builds a session of its own, so
 * captions changed in one do not reach another. The plug-in test needs no board; it reads the
 * process's memory map and so depends on what ran earlier in the same process.
 */
#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "panel/frmCtl.h"
#include "resources/BuiltInPictures.h"
#include "resources/FontMap.h"
#include "support/TestSession.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fb {
namespace {

std::string full(const QString &s)
{
    return s.toStdString();
}

TEST(BoardStart, WithoutSettingsFileShowsTheModelDefaults)
{
    test::TestSession s;
    Form1 &board = s->Board();
    EXPECT_TRUE(s.msgBox.shown.empty());
    EXPECT_EQ(board.pos(), QPoint(0, 0));
    EXPECT_TRUE(board.isVisible());

    // Full-width captions, sampled on both sides of the step from one digit to two (9 and 10) and
    // at the last ticket.
    const char *const some[] = {"１", "２", "９", "１０", "１１", "３９", "４０"};
    const int numbers[] = {1, 2, 9, 10, 11, 39, 40};
    for (size_t i = 0; i < std::size(numbers); ++i)
        EXPECT_EQ(full(board.lblSeiriNum[size_t(numbers[i])]->text()), some[i]);
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE("ticket " + std::to_string(n));
        QLabel *label = board.lblSeiriNum[size_t(n)];
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        M_Degit *degit = board.Degit[size_t(n)];
        EXPECT_EQ(degit->DegitStyle(), 1);
        EXPECT_EQ(degit->shownText(), "");
    }
    EXPECT_EQ(board.lblSeiriNum[1]->font().family(), InstalledFamily(QStringLiteral("M_NumC2")));
    EXPECT_EQ(board.Picture(), BuiltInPanelPicture());
    // QImage compares size and pixels, so a store may share the picture or hold a copy.
    for (const QImage &store : board.imgRes)
        EXPECT_EQ(store, BuiltInPanelPicture());
    EXPECT_EQ(s->Panel().SelectedBacklight(), 0);
}

bool imagePluginsMapped()
{
    // Linux lists every mapped library here with its path, and Qt's image plug-ins lie in a folder
    // named imageformats. If the file cannot be opened the answer is false, so the test first
    // asserts that it opens.
    std::ifstream maps("/proc/self/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    return text.str().find("/imageformats/") != std::string::npos;
}

TEST(BoardStart, ThePanelPictureNeedsNoImagePlugin)
{
    // Each plug-in is a library to open at the start; the built-in reader knows PNG.
    ASSERT_TRUE(std::ifstream("/proc/self/maps"));
    // A plug-in loaded earlier would still be mapped and would spoil the check after the picture
    // is read.
    ASSERT_FALSE(imagePluginsMapped()) << "runs in a process of its own, as ctest runs it";
    const QImage picture = BuiltInPanelPicture();
    EXPECT_EQ(picture.size(), QSize(691, 249));
    EXPECT_FALSE(imagePluginsMapped());
}

// Pixels of box that are clearly lighter in face than in bare.
int lighterPixels(const QImage &face, const QImage &bare, const QRect &box)
{
    // Lightness runs from 0 to 255. Over a bare pixel of 100, a face pixel of 181 counts and one
    // of 180 does not, so slight differences are ignored.
    int lighter = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            lighter += face.pixelColor(x, y).lightness() > bare.pixelColor(x, y).lightness() + 80;
    return lighter;
}

TEST(BoardStart, FaceShowsPanelPictureAndWhiteNumbers)
{
    test::TestSession s;
    Form1 &board = s->Board();
    const QImage face = board.grab().toImage();
    const QImage picture = BuiltInPanelPicture();
    // A corner of the panel away from every element shows the picture itself.
    EXPECT_EQ(face.pixelColor(680, 5), picture.pixelColor(680, 5));
    // The second grab comes from the same board with only the numbers hidden, so what is lighter
    // in the first must be the numbers.
    board.SetTicketNumbersVisible(false);
    const QImage bare = board.grab().toImage();
    for (int n : {1, 10, 31, 40}) {
        SCOPED_TRACE("ticket " + std::to_string(n));
        const QRect box = board.lblSeiriNum[size_t(n)]->geometry();
        EXPECT_GT(lighterPixels(face, bare, box), 5);
    }
}

TEST(BoardNumbers, SeirikenNumSetOnTheLabels)
{
    test::TestSession s;
    Form1 &board = s->Board();
    auto label = [&](int n) { return full(board.lblSeiriNum[size_t(n)]->text()); };
    auto font = [&](int n) { return board.lblSeiriNum[size_t(n)]->font(); };

    // Style 4 puts a word on label 1 and starts counting at label 2, so label 40 ends at 39.
    board.SeirikenNumSet(4, 0);
    EXPECT_EQ(label(1), "無 券");
    EXPECT_EQ(font(1).family(), InstalledFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    EXPECT_DOUBLE_EQ(font(1).pointSizeF(), 10);
    EXPECT_EQ(label(2), "１");
    EXPECT_EQ(label(40), "３９");
    // Labels 2 to 40 keep their own font.
    EXPECT_EQ(font(2).family(), InstalledFamily(QStringLiteral("M_NumC2")));
    EXPECT_DOUBLE_EQ(font(2).pointSizeF(), 9.75);

    // Nothing selected: only label 1's font changes.
    board.SeirikenNumSet(-1, 1);
    // These captions are left over from the style 4 call, so this check relies on the order of the
    // calls.
    EXPECT_EQ(label(1), "無 券");
    EXPECT_EQ(font(1).family(), InstalledFamily(QStringLiteral("M_NumC2")));
    EXPECT_DOUBLE_EQ(font(1).pointSizeF(), 10);
    EXPECT_EQ(label(2), "１");
    EXPECT_EQ(label(40), "３９");

    board.SeirikenNumSet(2, 0);
    EXPECT_EQ(label(1), "な し");
    // Style 0 replaces the word with a number again and every label counts from its own number.
    board.SeirikenNumSet(0, 0);
    EXPECT_EQ(label(1), "１");
    EXPECT_EQ(font(1).family(), InstalledFamily(QStringLiteral("M_NumC2")));
    EXPECT_EQ(label(40), "４０");

    // Style 1 with zero fill counts from 0 in two places: label 1 is 00 and label 40 is 39.
    board.SeirikenNumSet(1, 1);
    EXPECT_EQ(label(1), "００");
    EXPECT_EQ(label(40), "３９");
    EXPECT_TRUE(s.msgBox.shown.empty());
}

} // namespace
} // namespace fb
