/*
 * Drives the panel's buttons, sliders and window close box and checks what they do to the panel,
 * the board, the route state and the services behind them. The fixture's service callbacks write
 * into one shared log, so a test can compare the order of calls as well as their presence.
 * Controls that start disabled have to be enabled through SetControlsEnabled before a click on
 * them has an effect. Table-driven tests either build a fresh fixture for each row or rely on the
 * state the previous row left, so their rows can't all be reordered freely.
 */
#include "panel/PanelFixture.h"

#include "platform/ExecutablePath.h"

#include "preview/SeirikenPreviewBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <regex>

namespace fb::test {
namespace {

class PanelCommands : public ::testing::Test
{
protected:
    // A close of the window as its close box sends it; true when the close was let through.
    bool requestClose()
    {
        // A QEvent starts out accepted, so a false result means that the panel's close handling
        // turned the request down. sendEvent returns after the handler has run, which is why the
        // flag can be read straight away.
        QCloseEvent event;
        QCoreApplication::sendEvent(f.panel.get(), &event);
        return event.isAccepted();
    }

    PanelFixture f;
};

TEST_F(PanelCommands, StartsWithItsOperatingControlsDisabled)
{
    frmCtl &p = *f.panel;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("集中操作盤"));
    EXPECT_EQ(p.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(p.minimumSize(), p.maximumSize()) << "a fixed frame";
    // isEnabled gives the effective state, so a control inside a disabled parent counts as
    // disabled too. The name is paired with the widget to tell in a failure message which one was
    // wrong.
    const std::pair<const char *, QWidget *> disabled[]
        = {{"Check1", p.Check1},           {"Command2(0)", p.Command2[0]},
           {"Command2(1)", p.Command2[1]}, {"grpM_Tape", p.grpM_Tape},
           {"cmdTapeBack", p.cmdTapeBack}, {"cmdTapeNext", p.cmdTapeNext},
           {"cmdTapeStop", p.cmdTapeStop}, {"cmdTapeSet", p.cmdTapeSet}};
    for (const auto &[name, w] : disabled)
        EXPECT_FALSE(w->isEnabled()) << name;
    const std::pair<const char *, QWidget *> enabled[]
        = {{"Command1(0)", p.Command1[0]}, {"Command1(1)", p.Command1[1]},
           {"Option4(1)", p.Option4[1]},   {"Check2", p.Check2},
           {"Command4", p.Command4},       {"Command8", p.Command8},
           {"Check4", p.Check4},           {"HScroll1(0)", p.HScroll1[0]}};
    for (const auto &[name, w] : enabled)
        EXPECT_TRUE(w->isEnabled()) << name;
    EXPECT_TRUE(p.Option4[0]->isChecked());
    EXPECT_EQ(p.Label1[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(p.Label1[1]->text(), QStringLiteral("0"));
}

TEST_F(PanelCommands, LoadNamesTheBoardAfterTheExecutable)
{
    EXPECT_EQ(f.board.windowTitle().toStdString(),
              "ハルモアシステム - 型番:" + ExecutableBaseName());
}

TEST_F(PanelCommands, SlidersShowTheirValueAndDriveTheStopNameDisplay)
{
    struct Case
    {
        int slider;
        int value;
        const char *readout;
        int16_t speed;
        int32_t wait;
    };
    // Speed runs from 2000 at the left end to 1 at the right end, the wait from 3000 to 0.
    const Case cases[] = {
        {0, 2000, "2000", 2000, 0}, {0, 1, "1", 1, 0},          {0, 0, "1", 1, 0},
        {1, 3000, "3000", 1, 3000}, {1, 3001, "3000", 1, 3000}, {0, 640, "640", 640, 3000},
        {1, 0, "0", 640, 0},
    };
    // The rows share one panel, so each also expects the other slider's last value: after slider 0
    // is set to 640, moving slider 1 to 0 must give speed 640 and wait 0. Values outside the range
    // are clamped, 0 to 1 on the speed slider and 3001 to 3000 on the wait slider.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.slider) + " set to " + std::to_string(c.value));
        QScrollBar *bar = f.panel->HScroll1[static_cast<size_t>(c.slider)];
        bar->setValue(c.value);
        EXPECT_EQ(f.panel->Label1[static_cast<size_t>(c.slider)]->text().toStdString(), c.readout);
        EXPECT_EQ(f.board.ChimeiCtl->Speed(), c.speed);
        EXPECT_EQ(f.board.ChimeiCtl->ScrollStartWait(), c.wait);
    }
    EXPECT_EQ(f.panel->GetCtrlDataInfo().ScrollSpeed, 640);
}

void clickAt(QWidget *w, QPoint at)
{
    // A mouse event carries the buttons held after it has happened, so the press reports the left
    // button as down and the release reports none.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
}

TEST_F(PanelCommands, SliderArrowsMoveTowardsTheLargestValueAtTheLeft)
{
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QScrollBar *bar = f.panel->HScroll1[i];
        bar->setValue(1000);
        // The left arrow raises the value, opposite to an ordinary left-to-right scroll bar.
        // Starting at 1000, one click here gives 1001, and two clicks on the right arrow then give
        // 999.
        clickAt(bar, QPoint(2, bar->height() / 2));
        EXPECT_EQ(bar->value(), 1001) << "the left arrow";
        EXPECT_EQ(f.panel->Label1[i]->text(), QStringLiteral("1001"));
        clickAt(bar, QPoint(bar->width() - 3, bar->height() / 2));
        clickAt(bar, QPoint(bar->width() - 3, bar->height() / 2));
        EXPECT_EQ(bar->value(), 999) << "the right arrow";
    }
}

TEST_F(PanelCommands, PreviewToggleWidensAndNarrowsTheWindow)
{
    frmCtl &p = *f.panel;
    const int narrow = p.width();
    const int height = p.height();
    // The design units are divided by 15 to get pixels: 5295 / 15 is 353. The opened width below
    // is 8910 / 15 = 594, so the preview pane adds 241 pixels.
    EXPECT_EQ(narrow, 5295 / 15) << "the design width inside the frame";
    EXPECT_GE(p.picSeirikenPrev->geometry().left(), narrow) << "the pane lies outside";
    EXPECT_GE(p.Combo1->geometry().left(), narrow);

    p.Check4->click();
    EXPECT_EQ(p.width(), (9000 - 90) / 15);
    EXPECT_EQ(p.height(), height);
    EXPECT_LE(p.picSeirikenPrev->geometry().right(), p.width());
    EXPECT_LE(p.Combo1->geometry().right(), p.width());
    EXPECT_EQ(p.Check4->text(), QStringLiteral("<<"));
    EXPECT_EQ(p.Check4->toolTip(), QStringLiteral("整理券プレビューを隠します"));
    EXPECT_EQ(p.GetCtrlDataInfo().PreviewOpen, 1);

    p.Check4->click();
    EXPECT_EQ(p.width(), narrow);
    EXPECT_EQ(p.Check4->text(), QStringLiteral(">>"));
    EXPECT_EQ(p.Check4->toolTip(), QStringLiteral("整理券プレビューを開きます"));
    EXPECT_EQ(p.GetCtrlDataInfo().PreviewOpen, 0);
}

TEST_F(PanelCommands, VersionTextHasFiveLines)
{
    const std::string text = f.panel->VersionText();
    std::vector<std::string> lines;
    size_t start = 0;
    // Cuts the text at each CR LF and moves start past the pair. For "a\r\nb\r\n" start goes 0, 3,
    // 6 and ends at the text's size; characters after the last line break would leave it short of
    // that.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "型番：" + ExecutableBaseName());
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("バージョン：[0-9]+\\.[0-9]+\\.[0-9]+")))
        << lines[1];
    EXPECT_EQ(lines[2], "");
    EXPECT_FALSE(lines[3].empty());
    EXPECT_TRUE(std::regex_search(lines[4], std::regex(" 2026-2031$"))) << lines[4];
    // The last year comes from the clock at the time of the call. With the clock set before 2026
    // the first year follows it down, so the range never runs backwards: 2024-2024 and not
    // 2026-2024.
    f.clock.now.year = 2024;
    const std::string early = f.panel->VersionText();
    EXPECT_NE(early.find(" 2024-2024\r\n"), std::string::npos) << early;
}

TEST_F(PanelCommands, OptionsDisableBothWindowsAndRedrawTheStopName)
{
    // Before any route setting the current row has no name: the stop name stays blank.
    f.panel->Command4->click();
    EXPECT_FALSE(f.stopNameShown());
    // The callback logs the enabled state while the options are open, so this entry proves that
    // both windows were locked during the call. The checks after it prove that they were released
    // again.
    ASSERT_EQ(f.log, std::vector<std::string> {"showOptions board off panel off"});
    EXPECT_TRUE(f.board.isEnabled());
    EXPECT_TRUE(f.panel->isEnabled());

    // Fare cells count rows from 1 and CurStop counts from 0, so the name in row 3 belongs to
    // CurStop 2.
    f.dataIo.SetFareCell(3, 1, std::string("駅前"));
    f.route.CurStop = 2;
    f.panel->Command4->click();
    EXPECT_TRUE(f.stopNameShown());
}

TEST_F(PanelCommands, TapeButtonsStepWhenTheNewLineAsksForIt)
{
    struct Case
    {
        const char *name;
        // A pointer to member, because each row clicks the button on its own new panel, which
        // doesn't exist yet when the table is built.
        QPushButton *frmCtl::*button;
        int16_t flag;
        const char *tapeCall;
        int16_t stopAfter;
    };
    const Case cases[] = {
        {"送り, flag 1 steps forward", &frmCtl::cmdTapeNext, 1, "TapeNext", 5},
        {"送り, flag 0 stays", &frmCtl::cmdTapeNext, 0, "TapeNext", 4},
        {"戻し, flag 1 steps back", &frmCtl::cmdTapeBack, 1, "TapeBack", 3},
        {"戻し, flag 2 stays", &frmCtl::cmdTapeBack, 2, "TapeBack", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row starts again at stop 4 with an empty log, so a step in one
        // row can't shift the expected stop of the next.
        PanelFixture fresh;
        fresh.standAt(10, 4);
        fresh.stepFlag = c.flag;
        fresh.panel->SetControlsEnabled(PanelControls::TapeGroup, true);
        fresh.panel->SetControlsEnabled(PanelControls::TapeButtons, true);
        (fresh.panel.get()->*c.button)->click();
        ASSERT_FALSE(fresh.log.empty());
        // Only the first entry is compared: the tape call has to come before anything that a step
        // might log.
        EXPECT_EQ(fresh.log.front(), c.tapeCall);
        EXPECT_EQ(fresh.route.CurStop, c.stopAfter);
    }
}

TEST_F(PanelCommands, SteppingStopsAtBothEnds)
{
    f.standAt(10, 4);
    // standAt fills in only the cells and the route state, while the step buttons are still
    // disabled from the start. Without this call click() would do nothing and the stop would stay
    // at 4.
    f.panel->SetControlsEnabled(PanelControls::Stepping, true);
    for (int i = 0; i < 5; ++i)
        f.panel->Command2[0]->click();
    EXPECT_EQ(f.route.CurStop, 0);
    for (int i = 0; i < 12; ++i)
        f.panel->Command2[1]->click();
    EXPECT_EQ(f.route.CurStop, 9);
    // Four steps back, nine forward: the refused steps refreshed nothing.
    EXPECT_EQ(f.preview.stops.size(), 13u);
}

TEST_F(PanelCommands, CloseAnsweredNoChangesNothing)
{
    f.msgBox.replies = {MsgResult::No};
    bool ended = false;
    QObject::connect(f.panel.get(), &frmCtl::shutDown, [&] { ended = true; });
    EXPECT_FALSE(requestClose());
    ASSERT_EQ(f.msgBox.shown.size(), 1u);
    EXPECT_EQ(f.msgBox.shown[0].text, "ハルモアを終了しますか？");
    EXPECT_EQ(f.msgBox.shown[0].title, "ハルモアの終了確認");
    EXPECT_EQ(f.msgBox.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(f.msgBox.shown[0].buttons, MsgButtons::YesNo);
    // An empty log shows that none of the shut-down steps had begun before the question was
    // answered.
    EXPECT_TRUE(f.log.empty());
    EXPECT_FALSE(ended);
}

TEST_F(PanelCommands, CloseAnsweredYesShutsDownInOrder)
{
    // A visible name is needed first. Otherwise the "stop name blank" part of the expected log
    // would hold even if the shut-down never cleared the display.
    f.board.ChimeiCtl->SetChimei(QStringLiteral("駅前"));
    ASSERT_TRUE(f.stopNameShown());
    f.msgBox.replies = {MsgResult::Yes};
    int ended = 0;
    QObject::connect(f.panel.get(), &frmCtl::shutDown, [&] {
        ++ended;
        // The signal goes into the same log as the service calls, which fixes its place after
        // SaveIni; the counter shows separately that it was sent once.
        f.log.push_back("shutDown");
    });
    requestClose();
    const std::vector<std::string> expected
        = {"CloseSnd", "ReleaseTts, stop name blank", "SaveIni", "shutDown"};
    EXPECT_EQ(f.log, expected);
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace fb::test
