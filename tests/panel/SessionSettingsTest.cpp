#include "panel/SessionFixture.h"

#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "settings/frmOption.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fb::test {
namespace {

void doubleClick(QWidget *w)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

bool listPanelInFront(frmCtl &p)
{
    const QObjectList &children = p.children();
    return children.indexOf(p.Frame1[0]) > children.indexOf(p.Frame1[1]);
}

TEST(SessionStart, WithoutSettingsFileTheDefaultsAndCornersHold)
{
    TempDir dir;
    SessionFixture s(dir);
    s.session->Start();
    EXPECT_TRUE(s.msgBox.shown.empty());
    Form1 &board = s.session->Board();
    EXPECT_EQ(board.pos(), QPoint(0, 0));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QApplication::processEvents(); // the panel is placed once it is framed and shown
    EXPECT_EQ(s.panel().frameGeometry().bottomRight(), screen.bottomRight());
    EXPECT_TRUE(s.panel().isVisible());
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(s.session->OptionValues().AutoTicketNumbers, 1);
    for (const QImage &state : board.imgRes)
        EXPECT_EQ(state, board.imgRes[0]);
    EXPECT_FALSE(board.imgRes[0].isNull());
    EXPECT_EQ(board.Picture(), board.imgRes[0]);
    EXPECT_EQ(board.lblSeiriNum[1]->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(board.windowTitle().left(14), QStringLiteral("ハルモアシステム - 型番:"));
}

TEST(SessionStart, AppliedOptionsFollowTheSelectedBacklight)
{
    TempDir dir;
    SessionFixture s(dir);
    s.session->Start();
    s.panel().Option4[2]->click();
    s.session->OptionValues().TicketNumberColor[2] = 0x00336699;
    s.session->SetProp();
    EXPECT_EQ(s.session->Board().lblSeiriNum[40]->palette().color(QPalette::WindowText),
              QColor(0x99, 0x66, 0x33));
}

TEST(SessionSettings, WhatTheOperatorLeftIsThereAtTheNextStart)
{
    TempDir dir;
    {
        SessionFixture first(dir);
        first.session->Start();
        EXPECT_FALSE(listPanelInFront(first.panel())) << "the keypad first, without a file";
        Settings &s = first.session->OptionValues();
        s.FareDataDir = dir.path().string();
        s.SelectSound[1] = "/sounds/key.wav";
        s.PanelAssignMode = 1;
        s.TicketNumberColor[2] = 0x00123456;
        first.session->OptionsChanged();
        frmCtl &p = first.panel();
        p.HScroll1[0]->setValue(1500);
        p.HScroll1[1]->setValue(2500);
        p.Check2->setChecked(true);
        p.Check4->click();
        doubleClick(p.Frame1[1]);
        first.session->Board().Degit[3]->SetZeroMode(2);
        p.move(200, 150);
        first.session->Board().move(30, 45);
        first.session->SaveSettings();
    }

    SessionFixture second(dir);
    second.session->Start();
    EXPECT_TRUE(second.msgBox.shown.empty());
    const Settings &s = second.session->OptionValues();
    EXPECT_EQ(s.FareDataDir, dir.path().string());
    EXPECT_EQ(s.SelectSound[1], "/sounds/key.wav");
    EXPECT_EQ(s.PanelAssignMode, 1);
    EXPECT_EQ(s.TicketNumberColor[2], 0x00123456u);
    frmCtl &p = second.panel();
    EXPECT_EQ(p.HScroll1[0]->value(), 1500);
    EXPECT_EQ(p.Label1[0]->text(), QStringLiteral("1500"));
    EXPECT_EQ(second.session->Board().ChimeiCtl->Speed(), 1500);
    EXPECT_EQ(second.session->Board().ChimeiCtl->ScrollStartWait(), 2500);
    EXPECT_TRUE(p.Check2->isChecked());
    EXPECT_TRUE(p.LateNightChecked());
    EXPECT_TRUE(p.Check4->isChecked());
    EXPECT_EQ(p.width(), (9000 - 90) / 15) << "the preview pane open again";
    EXPECT_EQ(p.HiddenEntryPanel, 1);
    EXPECT_TRUE(listPanelInFront(p));
    EXPECT_EQ(second.session->Board().Degit[3]->ZeroMode(), 2);
    EXPECT_EQ(p.pos(), QPoint(200, 150));
    EXPECT_EQ(second.session->Board().pos(), QPoint(30, 45));
    for (int n = 1; n <= 40; ++n)
        EXPECT_EQ(
            second.session->Board().Degit[static_cast<size_t>(n)]->shownText().find_first_not_of(
                ' '),
            std::string::npos)
            << "digit " << n << " blank";
}

TEST(SessionSettings, AppliedOptionsReadTheReadingsOfTheTapeFolder)
{
    TempDir dir;
    SessionFixture s(dir);
    s.session->Start();
    const std::filesystem::path tape = dir.path() / "tape";
    std::filesystem::create_directories(tape);
    std::ofstream(tape / "readings.csv") << "母恋,ぼこい\nnot a reading\n";
    s.session->OptionValues().TapeDataDir = tape.string();
    testing::internal::CaptureStderr();
    s.session->Options().Command4_Click(); // "OK"
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find((tape / "readings.csv").string() + ":2: "), std::string::npos) << told;
}

} // namespace
} // namespace fb::test
