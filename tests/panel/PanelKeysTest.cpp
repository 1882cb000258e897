/*
 * Sends keystrokes to the panel and to the board window and checks that they act like the matching
 * buttons. The fixture writes a fare file for route 12 with ten stops and shows both windows, so a
 * typed route and section followed by Enter perform a real route setting. Progress is read from
 * the two displays, the current row and the waiter's list of sleeps, which grows by one with each
 * setting. Further tests cover the cases where a key must be left to another control or ignored.
 */
#include "panel/PanelFixture.h"

#include "panel/PanelKeys.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace fb::test {
namespace {

class PanelKeysTest : public ::testing::Test
{
protected:
    PanelKeysTest()
    {
        // The stops are numbered, and section n leaves the route standing at row n, so the tests
        // can compare row() directly with the digits typed.
        Hy3Builder().numberedStops(10).write(dir.file("12.hy3"));
        f.settings.FareDataDir = dir.path().string();
        f.panel->show();
        f.board.show();
    }

    void type(QWidget *window, const char *keys)
    {
        for (const char *c = keys; *c; ++c)
            QTest::keyClick(window, *c);
    }
    QString routeDisplay() const { return f.panel->Label2[0]->text(); }
    QString sectionDisplay() const { return f.panel->Label2[2]->text(); }
    int row() const { return f.route.CurStop + 1; }

    TempDir dir;
    PanelFixture f;
};

// Every key on the panel and on the board window, as an operator types them.
TEST_F(PanelKeysTest, EachKeyDrivesThePanelFromBothWindows)
{
    frmCtl &p = *f.panel;
    for (QWidget *window : {static_cast<QWidget *>(&p), static_cast<QWidget *>(&f.board)}) {
        SCOPED_TRACE(window == &p ? "panel" : "board");
        // Both passes run on the same panel, so the second starts with the first one's digits
        // still displayed; r and s empty their display before new digits arrive. "r129" less its
        // last digit gives 12 and "s46" gives 4, which Enter turns into row 4.
        type(window, "r129");
        QTest::keyClick(window, Qt::Key_Backspace);
        type(window, "s46");
        QTest::keyClick(window, Qt::Key_Backspace);
        EXPECT_EQ(routeDisplay(), QStringLiteral("12"));
        EXPECT_EQ(sectionDisplay(), QStringLiteral("4"));
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_EQ(row(), 4);
        const std::pair<int, int> steps[]
            = {{Qt::Key_PageDown, 5}, {Qt::Key_Right, 6}, {Qt::Key_PageUp, 5}, {Qt::Key_Left, 4}};
        for (const auto &[key, expected] : steps) {
            QTest::keyClick(window, static_cast<Qt::Key>(key));
            EXPECT_EQ(row(), expected) << QTest::toString(key);
        }
        QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
        // The sleeps add up over both passes. Each pass sets the route twice, with Return and with
        // the numpad's Enter, and the steps in between add none, which gives 2 and then 4.
        EXPECT_EQ(f.waiter.sleeps.size(), window == &p ? 2u : 4u) << "the numpad's Enter sets too";
    }

    // The tape keys, once a tape is loaded.
    p.SetControlsEnabled(PanelControls::TapeGroup, true);
    p.SetControlsEnabled(PanelControls::TapeButtons, true);
    // Clears out the entries of the earlier typing, so that the log holds the two tape calls
    // alone. The step flag is still 0, so neither call moves the stop.
    f.log.clear();
    QTest::keyClick(&f.board, Qt::Key_Space);
    QTest::keyClick(&p, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(f.log, (std::vector<std::string> {"TapeNext", "TapeBack"}));
}

TEST_F(PanelKeysTest, ListsInFrontTakeNoKeypadKeysAndEnterSetsFromTheLists)
{
    frmCtl &p = *f.panel;
    // Puts the keypad at the back, which brings the lists to the front and changes where Enter
    // takes its digits from.
    p.SendEntryPanelToBack(1);
    for (size_t i = 0; i < 5; ++i)
        p.List2[i]->setCurrentRow("00012"[i] - '0');
    for (size_t i = 0; i < 3; ++i)
        p.List3[i]->setCurrentRow("003"[i] - '0');
    type(&p, "r5s7");
    QTest::keyClick(&p, Qt::Key_Backspace);
    EXPECT_EQ(routeDisplay(), QString());
    EXPECT_EQ(sectionDisplay(), QString());
    QTest::keyClick(&f.board, Qt::Key_Return);
    // The leading zeros stay in RouteNo, although the fare file that was found is named just 12.
    EXPECT_EQ(f.route.RouteNo, "00012");
    EXPECT_EQ(row(), 3);
}

// A list or a slider with the focus keeps the arrows and digits; the step keys that are not
// arrows still step.
TEST_F(PanelKeysTest, FocusedListsAndSlidersKeepArrowsAndDigits)
{
    frmCtl &p = *f.panel;
    type(&p, "r12s2");
    QTest::keyClick(&p, Qt::Key_Return);
    ASSERT_EQ(row(), 2);

    // The focus counts in the active window, as on a screen.
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    QListWidget *list = p.List2[0];
    // A known starting row: Down leads to row 1 and the digit then jumps to row 7. If the panel
    // took these keys instead, Right would change the stop and 7 would be added to the section
    // display.
    list->setCurrentRow(0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_7);
    EXPECT_EQ(list->currentRow(), 7) << "Down moved the list, then 7 picked the item";
    EXPECT_EQ(sectionDisplay(), QStringLiteral("2"));
    EXPECT_EQ(row(), 2);
    QTest::keyClick(list, Qt::Key_PageDown);
    EXPECT_EQ(row(), 3);

    QScrollBar *slider = p.HScroll1[1];
    slider->setValue(1000);
    slider->setFocus();
    const int before = slider->value();
    QTest::keyClick(slider, Qt::Key_Left);
    // Only a change is checked here; the point is that the slider used the arrow and the stop
    // didn't move.
    EXPECT_NE(slider->value(), before);
    EXPECT_EQ(row(), 3);
}

TEST_F(PanelKeysTest, KeysOfDisabledButtonsDoNothing)
{
    frmCtl &p = *f.panel;
    QTest::keyClick(&p, Qt::Key_PageDown);
    // No route has been set yet, so the step button is still disabled and its key has to be
    // ignored as well.
    EXPECT_EQ(f.waiter.sleeps.size(), 0u);
    type(&p, "r12s3");
    QTest::keyClick(&p, Qt::Key_Return);
    p.Check1->click(); // 表示消去 locks the entry panels, the steps and the tape
    ASSERT_TRUE(p.Check1->isChecked());
    // Drops the sounds of the typing above, so that whatever is logged from here on comes from a
    // locked key.
    f.log.clear();
    type(&f.board, "s5");
    QTest::keyClick(&p, Qt::Key_PageDown);
    QTest::keyClick(&p, Qt::Key_Space);
    QTest::keyClick(&p, Qt::Key_Return);
    EXPECT_EQ(sectionDisplay(), QStringLiteral("3"));
    EXPECT_EQ(row(), 3);
    // The one sleep belongs to the setting made before the lock; the second Return added none.
    EXPECT_EQ(f.waiter.sleeps.size(), 1u);
    EXPECT_TRUE(f.log.empty()) << "not even the key sound";
}

TEST_F(PanelKeysTest, ButtonsWithAKeyNameItInTheirTooltip)
{
    frmCtl &p = *f.panel;
    // Both Command1 buttons name Enter, as the key serves whichever entry panel is in front.
    // Check4 has no key, so its tooltip stays without brackets.
    const std::pair<QWidget *, const char *> tips[] = {
        {p.Command2[1], "データ送り（PageDown / →）"}, {p.Command2[0], "データ戻し（PageUp / ←）"},
        {p.Command1[0], "リセット（Enter）"},          {p.Command1[1], "リセット（Enter）"},
        {p.CommandButton1[7], "数字 7（7）"},          {p.CommandButton1[10], "系統（R）"},
        {p.CommandButton1[11], "区間（S）"},           {p.cmdTapeNext, "送り（Space）"},
        {p.cmdTapeBack, "戻し（Shift+Space）"},        {p.Check4, "整理券プレビューを開きます"},
    };
    for (const auto &[w, text] : tips)
        EXPECT_EQ(w->toolTip().toStdString(), text);
}

} // namespace
} // namespace fb::test
