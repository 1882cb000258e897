/*
 * Drives a complete session from the operator panel, with clicks and close events in place of a
 * user, and checks what reaches the route, the fares, the board and the settings file. The fixture
 * writes a fare file of ten stops, starts the session and then points the fare folder at it, so a
 * route has to be entered before a test can see any fares. Message boxes and waits go to fakes
 * that record them, and the tests read those records.
 */
#include "panel/SessionFixture.h"

#include "controls/M_Degit.h"
#include "platform/ExecutablePath.h"
#include "sound/mdlM_Tape.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace fb::test {
namespace {

class SessionRoute : public ::testing::Test
{
protected:
    SessionRoute()
    {
        Hy3Builder().numberedStops(10).write(dir.file("12.hy3"));
        s.session->Start();
        s.session->OptionValues().FareDataDir = dir.path().string();
    }

    // Must stay ahead of s: members are built in this order and s takes its settings path from the
    // folder. On the way out the folder goes last.
    TempDir dir;
    SessionFixture s {dir};
};

TEST_F(SessionRoute, ListEntryOpensTheRouteFile)
{
    // The file opened is 12.hy3, so leading zeros do not count in its name, while RouteNo keeps
    // them. Section 5 gives CurStop 4, one less, because stops count from 0.
    s.setRouteByLists("00012", "005");
    EXPECT_TRUE(s.msgBox.shown.empty());
    EXPECT_EQ(s.session->Route().RouteNo, "00012");
    EXPECT_EQ(s.session->Route().Section, 5);
    EXPECT_EQ(s.session->Route().CurStop, 4);
    EXPECT_EQ(s.session->Fares().Row(10).Name, "S10");
    EXPECT_TRUE(s.panel().Command2[1]->isEnabled());
    EXPECT_TRUE(s.panel().Check1->isEnabled());
    EXPECT_EQ(s.waiter.sleeps, std::vector<int> {3000});
}

TEST_F(SessionRoute, KeypadEntryOpensTheRouteFile)
{
    frmCtl &p = s.panel();
    // Key 10 goes before the route digits and key 11 before the section digits: 10, 1, 2, 11, 3
    // enters route 12, section 3, hence CurStop 2.
    for (int key : {10, 1, 2, 11, 3})
        p.CommandButton1[static_cast<size_t>(key)]->click();
    p.Command1[1]->click();
    EXPECT_TRUE(s.msgBox.shown.empty());
    EXPECT_EQ(s.session->Route().RouteNo, "12");
    EXPECT_EQ(s.session->Route().CurStop, 2);
}

TEST_F(SessionRoute, RefusedSettingsShowTheirMessage)
{
    struct Case
    {
        const char *route;
        const char *section;
        std::string message;
    };
    // Route 99 has no file. Route 12 has one, but with ten stops section 10 is already refused.
    const Case cases[] = {
        {"00099", "005", "指定した系統のデータがありません...\r\n" + dir.file("99.hy3")},
        {"00012", "010",
         "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route);
        // The fake adds to its list with every box, so the count of one below needs an empty
        // start.
        s.msgBox.shown.clear();
        s.setRouteByLists(c.route, c.section);
        ASSERT_EQ(s.msgBox.shown.size(), 1u);
        EXPECT_EQ(s.msgBox.shown[0].text, c.message);
        EXPECT_EQ(s.msgBox.shown[0].title, ExecutableBaseName());
        EXPECT_EQ(s.msgBox.shown[0].buttons, MsgButtons::Ok);
        EXPECT_FALSE(s.panel().Command2[0]->isEnabled());
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("99.hy3")));
}

TEST_F(SessionRoute, DisplayClearGreysExactlyTheOperatingControls)
{
    s.setRouteByLists("00012", "005");
    frmCtl &p = s.panel();
    const std::pair<const char *, QWidget *> locked[] = {
        {"Frame1(0)", p.Frame1[0]},     {"Frame1(1)", p.Frame1[1]}, {"Command2(0)", p.Command2[0]},
        {"Command2(1)", p.Command2[1]}, {"Frame6", p.Frame6},       {"grpM_Tape", p.grpM_Tape}};
    const std::pair<const char *, QWidget *> untouched[]
        = {{"Check1", p.Check1},     {"Option4(0)", p.Option4[0]}, {"Option4(2)", p.Option4[2]},
           {"Command4", p.Command4}, {"Command8", p.Command8},     {"Check4", p.Check4}};
    // The tape group comes back only where speech is available, which can differ between machines,
    // so its expected state is asked for here.
    const bool speech = s.session->TapeModule().TtsAvailable();

    p.Check1->click();
    ASSERT_TRUE(p.Check1->isChecked());
    for (const auto &[name, w] : locked)
        EXPECT_FALSE(w->isEnabled()) << name;
    for (const auto &[name, w] : untouched)
        EXPECT_TRUE(w->isEnabled()) << name;
    // A text of nothing but spaces has no other character to find, so npos means a blank digit.
    EXPECT_EQ(s.session->Board().Degit[5]->shownText().find_first_not_of(' '), std::string::npos);

    p.Check1->click();
    for (const auto &[name, w] : locked) {
        if (w != p.grpM_Tape) {
            EXPECT_TRUE(w->isEnabled()) << name;
        }
    }
    EXPECT_EQ(p.grpM_Tape->isEnabled(), speech) << "the tape group only with speech";
    EXPECT_NE(s.session->Board().Degit[5]->shownText().find_first_not_of(' '), std::string::npos);
}

TEST_F(SessionRoute, VersionDialogDisablesOnlyTheBoard)
{
    bool boardEnabled = true;
    bool panelEnabled = false;
    // The click below returns only after the dialog has closed, so the states are sampled by a
    // timer that fires inside the dialog's own event loop. Both flags start with the wrong value,
    // so a timer that never ran would fail the test.
    QTimer::singleShot(0, [&] {
        boardEnabled = s.session->Board().isEnabled();
        panelEnabled = s.panel().isEnabled();
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    s.panel().Command8->click();
    EXPECT_FALSE(boardEnabled);
    EXPECT_TRUE(panelEnabled);
    EXPECT_TRUE(s.session->Board().isEnabled());
}

TEST_F(SessionRoute, ExitAnsweredNoWritesNothingAndYesWritesTheSettings)
{
    bool ended = false;
    QObject::connect(&s.panel(), &frmCtl::shutDown, [&] { ended = true; });
    s.msgBox.replies = {MsgResult::No};
    // A close event starts out accepted, so finding it not accepted shows that the panel refused
    // it.
    QCloseEvent no;
    QCoreApplication::sendEvent(&s.panel(), &no);
    EXPECT_FALSE(no.isAccepted());
    EXPECT_FALSE(ended);
    EXPECT_FALSE(std::filesystem::exists(s.iniPath));

    s.msgBox.replies = {MsgResult::Yes};
    QCloseEvent yes;
    QCoreApplication::sendEvent(&s.panel(), &yes);
    EXPECT_TRUE(ended);
    ASSERT_TRUE(std::filesystem::exists(s.iniPath));
    // No paths set: 478 bytes of counts and numbers and the fixed date of the options.
    EXPECT_EQ(std::filesystem::file_size(s.iniPath),
              478 + s.session->OptionValues().TicketFixedDate.size()
                  + s.session->OptionValues().FareDataDir.size());
}

} // namespace
} // namespace fb::test
