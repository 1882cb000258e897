/*
 * Checks that SetProp carries the look options of a session over to the board's widgets. The
 * fixture changes the options before each test but does not apply them; the tests call SetProp
 * themselves, some after choosing a backlight on the panel. They then read colours, texts and
 * pictures back from the board, and a repeated call must change nothing.
 */
#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "panel/frmCtl.h"
#include "support/TestSession.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace fb {
namespace {

// A ColorRef holds red in its lowest byte: 0x00102030 is red 0x30, green 0x20 and blue 0x10.
QColor rgb(ColorRef c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A started board with every look option moved away from its default.
class BoardOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings &o = s->OptionValues();
        o.AutoTicketNumbers = 2; // the grey check box still shows them
        o.TicketNumberStyle = 5;
        o.TicketNumberZeroPad = 1;
        // One colour for each backlight choice; the tests below expect the second with Option4[1]
        // and the third with Option4[2].
        o.TicketNumberColor = {0x00102030, 0x00405060, 0x00708090};
        o.DigitBackColor = 0x00010203;
        o.DigitUnlitColor = 0x00111213;
        o.DigitLitColor = 0x00212223;
        o.ChimeiBackColor = 0x00313233;
        o.ChimeiForeColor = 0x00414243;
        o.ChimeiFontMode = 1;
        o.ChimeiBold = 2; // grey: regular
        // Set before SetProp runs, so that the test can see the value survive the change of
        // colours.
        s->Board().Degit[9]->SetValue(int16_t(230));
    }
    Form1 &board() { return s->Board(); }

    test::TestSession s;
};

TEST_F(BoardOptions, SetPropCopiesTheLookOntoTheBoard)
{
    s->SetProp();
    // Ticket 1 carries words instead of a number; ticket 2 shows the zero padding in full-width
    // digits.
    EXPECT_EQ(board().lblSeiriNum[1]->text(), QStringLiteral("無 券"));
    EXPECT_EQ(board().lblSeiriNum[2]->text(), QStringLiteral("０２"));
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE("ticket " + std::to_string(n));
        QLabel *label = board().lblSeiriNum[size_t(n)];
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), rgb(0x00102030));
        M_Degit *d = board().Degit[size_t(n)];
        EXPECT_EQ(d->BackColor(), 0x00010203u);
        EXPECT_EQ(d->BaseForeColor(), 0x00111213u);
        EXPECT_EQ(d->DegitForeColor(), 0x00212223u);
    }
    for (M_Degit *clock : board().TimeDegit) {
        EXPECT_EQ(clock->BackColor(), 0x00010203u);
        EXPECT_EQ(clock->BaseForeColor(), 0x00111213u);
        EXPECT_EQ(clock->DegitForeColor(), 0x00212223u);
    }
    EXPECT_EQ(board().ChimeiCtl->BackColor(), 0x00313233u);
    EXPECT_EQ(board().ChimeiCtl->ForeColor(), 0x00414243u);
    EXPECT_EQ(board().ChimeiCtl->FontMode(), 1);
    EXPECT_FALSE(board().ChimeiCtl->FontBold());
    // Colours redraw the value already shown.
    EXPECT_EQ(board().Degit[9]->shownText(), "230");
    // The corner pixel is background, so the drawn image proves the new colour reached the
    // painting and not just the property.
    const QImage digit = board().Degit[9]->grab().toImage();
    EXPECT_EQ(digit.pixelColor(0, 0), rgb(0x00010203));

    // Turns both check box values round: 0 hides the labels that 2 showed, and 1 makes the name
    // bold where 2 left it regular.
    s->OptionValues().AutoTicketNumbers = 0;
    s->OptionValues().ChimeiBold = 1;
    s->SetProp();
    for (int n = 1; n <= 40; ++n)
        EXPECT_FALSE(board().lblSeiriNum[size_t(n)]->isVisible()) << "ticket " << n;
    EXPECT_TRUE(board().ChimeiCtl->FontBold());
}

TEST_F(BoardOptions, SetPropRunsTheSelectedBacklightAgain)
{
    QImage on2(691, 249, QImage::Format_RGB32);
    on2.fill(QColor(10, 200, 30));
    board().imgRes[2] = on2;
    s->Panel().Option4[2]->click();

    // Puts another picture in place behind the panel's back; only a new run of the selected
    // backlight can bring the green one back.
    board().SetPicture(board().imgRes[0]);
    s->SetProp();
    EXPECT_EQ(board().Picture(), on2);
    EXPECT_EQ(board().lblSeiriNum[3]->palette().color(QPalette::WindowText), rgb(0x00708090));
}

TEST_F(BoardOptions, SecondSetPropLeavesTheBoardAsTheFirst)
{
    s->Panel().Option4[1]->click();
    s->SetProp();
    // The whole board is compared as an image, which also catches differences that the text, font
    // and colour checks miss.
    const QImage once = board().grab().toImage();
    const QString label1 = board().lblSeiriNum[1]->text();
    const QFont font1 = board().lblSeiriNum[1]->font();
    s->SetProp();
    EXPECT_EQ(board().grab().toImage(), once);
    EXPECT_EQ(board().lblSeiriNum[1]->text(), label1);
    EXPECT_EQ(board().lblSeiriNum[1]->font(), font1);
    EXPECT_EQ(board().lblSeiriNum[7]->palette().color(QPalette::WindowText), rgb(0x00405060));
    // Neither the click nor the two calls may have raised a message box.
    EXPECT_TRUE(s.msgBox.shown.empty());
}

} // namespace
} // namespace fb
