#include "panel/PanelFixture.h"

#include "controls/M_Degit.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace fb::test {
namespace {

class OperatorActions : public ::testing::Test
{
protected:
    OperatorActions()
    {
        Hy3Builder().numberedStops(10).write(dir.file("12.hy3"));
        f.settings.FareDataDir = dir.path().string();
    }

    void typeRoute(const char *route, const char *section)
    {
        frmCtl &p = *f.panel;
        p.CommandButton1[10]->click();
        for (const char *c = route; *c; ++c)
            p.CommandButton1[static_cast<size_t>(*c - '0')]->click();
        p.CommandButton1[11]->click();
        for (const char *c = section; *c; ++c)
            p.CommandButton1[static_cast<size_t>(*c - '0')]->click();
    }

    // True when the stop-name display shows name: setting it again changes no dot.
    bool showsStopName(const char *name)
    {
        const QImage shown = f.board.ChimeiCtl->strip();
        f.board.ChimeiCtl->SetChimei(QString::fromUtf8(name));
        return f.board.ChimeiCtl->strip() == shown;
    }

    TempDir dir;
    PanelFixture f;
};

// Clicks during the lamp test reach the panel inside the refresh that ends the route setting,
// where the real wait lets the held input through; they used to run there, before the stop
// name was set, and the name stayed on the starting stop while the fares moved on.
TEST_F(OperatorActions, StepsPressedDuringTheLampTestRunAfterTheRouteSetting)
{
    frmCtl &p = *f.panel;
    bool inLampTest = false;
    f.waiter.onSleep = [&](int ms) { inLampTest = ms == 3000; };
    f.waiter.onEventsRun = [&] {
        if (!inLampTest)
            return;
        inLampTest = false;
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(p.Command2[1], Qt::LeftButton);
    };
    typeRoute("12", "5");
    p.Command1[1]->click();
    f.waiter.onEventsRun = nullptr;

    ASSERT_TRUE(f.msgBox.shown.empty());
    EXPECT_EQ(f.route.CurStop + 1, 7);
    EXPECT_TRUE(showsStopName("S7"));
    EXPECT_EQ(f.board.Degit[10]->Value(), DegitValue(int16_t {7010}));
    EXPECT_EQ(f.preview.stops, (std::vector<int16_t> {5, 6, 7}));
    EXPECT_FALSE(p.Operating());
}

// A held action asks its control when its turn comes: display clear, pressed while a step was
// running, locks the panel, and the step pressed after it does nothing.
TEST_F(OperatorActions, HeldActionsRunInOrderAndRespectTheLock)
{
    frmCtl &p = *f.panel;
    typeRoute("12", "2");
    p.Command1[1]->click();
    ASSERT_EQ(f.route.CurStop, 1);

    std::vector<std::string> replies;
    auto reply = [&](const char *what) {
        return [&replies, what](bool ran) {
            replies.push_back(std::string(what) + (ran ? "" : " refused"));
        };
    };
    bool once = true;
    f.waiter.onEventsRun = [&] {
        if (!std::exchange(once, false))
            return;
        p.Operate({OperatorAction::Kind::DisplayClear, 0, true}, reply("clear"));
        p.Operate({OperatorAction::Kind::Step, 1}, reply("second step"));
        EXPECT_EQ(f.route.CurStop, 2) << "held, not run inside the refresh";
    };
    p.Operate({OperatorAction::Kind::Step, 1}, reply("first step"));
    f.waiter.onEventsRun = nullptr;

    EXPECT_EQ(replies, (std::vector<std::string> {"first step", "clear", "second step refused"}));
    EXPECT_EQ(f.route.CurStop, 2);
    EXPECT_TRUE(p.Check1->isChecked());
    EXPECT_FALSE(p.Command2[1]->isEnabled());
}

TEST_F(OperatorActions, BackspaceTakesBackTheLastDigitOfTheCurrentDisplay)
{
    frmCtl &p = *f.panel;
    typeRoute("123", "45");
    f.log.clear();
    p.Operate({OperatorAction::Kind::KeypadBackspace});
    EXPECT_EQ(p.Label2[2]->text(), QStringLiteral("4"));
    EXPECT_EQ(p.Label2[0]->text(), QStringLiteral("123"));
    p.Operate({OperatorAction::Kind::KeypadBackspace});
    p.Operate({OperatorAction::Kind::KeypadBackspace});
    EXPECT_EQ(p.Label2[2]->text(), QString());
    EXPECT_EQ(f.log.size(), 3u) << "every press plays the key sound, an empty display too";
    p.CommandButton1[10]->click();
    p.CommandButton1[9]->click();
    p.Operate({OperatorAction::Kind::KeypadBackspace});
    EXPECT_EQ(p.Label2[0]->text(), QString());
}

} // namespace
} // namespace fb::test
