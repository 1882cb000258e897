/*
 * Checks which picture and which ticket-number colour the board takes when one of the three
 * backlight options on the panel is chosen. The fixture gives each state its own colour and
 * built-in picture, and a test puts the assignment mode, picture source and user file into the
 * settings before it triggers an option. Results are read back from the board's picture, the label
 * palettes and the recorded message boxes.
 */
#include "panel/PanelFixture.h"

#include "support/TempDir.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>

namespace fb::test {
namespace {

QImage filled(QColor colour, int w = 691, int h = 249)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class Backlight : public ::testing::Test
{
protected:
    Backlight()
    {
        // These colours keep red in the lowest byte, the reverse of Qt's order. 0x0080C0FF
        // therefore means red 0xFF, green 0xC0, blue 0x80, which the first test expects as
        // QColor(255, 192, 128).
        f.settings.TicketNumberColor = {0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF};
        f.board.imgRes = {filled(Qt::darkGray), filled(Qt::darkGreen), filled(Qt::darkBlue)};
        f.board.SetPicture(f.board.imgRes[0]);
        user = dir.file("user.png");
        filled(Qt::red, 120, 40).save(QString::fromStdString(user));
    }
    QColor labelColour(int n) const
    {
        return f.board.lblSeiriNum[static_cast<size_t>(n)]->palette().color(QPalette::WindowText);
    }
    // Individual assignment with a user picture for ON1 at path.
    void userPictureForOn1(const std::string &path)
    {
        f.settings.PanelAssignMode = 1;
        // Only state 1 takes its picture from the user file, so going back to state 0 must bring
        // up the built-in picture again.
        f.settings.PanelSource = {0, 1, 0};
        f.settings.UserPanelFile[1] = path;
    }

    TempDir dir;
    std::string user;
    PanelFixture f;
};

TEST_F(Backlight, AutomaticAssignmentShowsTheBuiltInPictureOfEachState)
{
    f.settings.PanelAssignMode = 0;
    f.settings.PanelSource = {1, 1, 1}; // ignored while assignment is automatic
    f.settings.UserPanelFile = {user, user, user};
    const QColor labels[3] = {QColor(255, 255, 255), QColor(192, 255, 192), QColor(255, 192, 128)};
    // State 0 comes last because its option is already checked and its picture already shown at
    // the start; going there from state 2 makes the last click a real change.
    for (int state : {1, 2, 0}) {
        SCOPED_TRACE(state);
        f.panel->Option4[static_cast<size_t>(state)]->click();
        EXPECT_EQ(f.panel->SelectedBacklight(), state);
        EXPECT_EQ(f.board.Picture(), f.board.imgRes[static_cast<size_t>(state)]);
        EXPECT_EQ(labelColour(1), labels[state]);
        EXPECT_EQ(labelColour(40), labels[state]);
    }
    EXPECT_TRUE(f.msgBox.shown.empty());
}

TEST_F(Backlight, IndividualAssignmentShowsTheUserPictureAtItsOwnSize)
{
    userPictureForOn1(user);
    f.panel->Option4_Click(1);
    EXPECT_EQ(f.board.Picture().size(), QSize(120, 40));
    // Drawn from the top-left; the rest of the window keeps the background.
    const QImage shown = f.board.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(Qt::red));
    EXPECT_NE(QColor(shown.pixel(400, 200)), QColor(Qt::red));

    f.panel->Option4_Click(0);
    EXPECT_EQ(f.board.Picture(), f.board.imgRes[0]);
    EXPECT_TRUE(f.msgBox.shown.empty());
}

TEST_F(Backlight, MissingUserPictureKeepsThePictureButTakesTheColour)
{
    for (const std::string &path : {dir.file("gone.bmp"), std::string(), dir.path().string()}) {
        SCOPED_TRACE(path.empty() ? "empty path" : path);
        // Each pass starts from the picture of state 2 and colour 0. A fall-back to the built-in
        // picture of state 1 would then be noticed, and so would a colour left over from the pass
        // before.
        f.board.SetPicture(f.board.imgRes[2]);
        f.board.SetTicketNumberColor(0);
        userPictureForOn1(path);
        f.panel->Option4_Click(1);
        EXPECT_EQ(f.board.Picture(), f.board.imgRes[2]);
        EXPECT_EQ(labelColour(7), QColor(192, 255, 192));
        EXPECT_TRUE(f.msgBox.shown.empty());
    }
}

TEST_F(Backlight, FileThatIsNoPictureShowsErrorAndStillTakesTheColour)
{
    const std::string fake = dir.file("notes.bmp");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the panel tries to read it.
    std::ofstream(fake) << "not a picture";
    userPictureForOn1(fake);
    f.panel->Option4_Click(1);
    ASSERT_EQ(f.msgBox.shown.size(), 1u);
    EXPECT_EQ(f.msgBox.shown[0].text,
              "エラーです。\r\n\r\nエラーコード：481"
              "　指定した画像の内容が不正です。この部分では扱えません。");
    EXPECT_EQ(f.msgBox.shown[0].title, "エラー");
    EXPECT_EQ(f.msgBox.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(f.msgBox.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(f.board.Picture(), f.board.imgRes[0]);
    EXPECT_EQ(labelColour(40), QColor(192, 255, 192));
}

} // namespace
} // namespace fb::test
