// A route set at a later section has its tape wound on for that stop, whichever hand set it.
#include "remote/ChannelFixture.h"
#include "remote/TestClient.h"

#include "sound/mdlM_Tape.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace fb::test {
namespace {

// Each hand sets route 12 at section 4 on the same board. The tape must then stand at 4, so that
// one more step announces stop 5.
TEST(TapePlacement, EveryHandThatSetsARoutePlacesTheTapeForItsSection)
{
    ChannelFixture f;
    {
        std::ofstream tape(f.folder.dir.file("12tp.csv"), std::ios::binary);
        tape << "welcome,0,0\r\n";
        for (int stop = 2; stop <= 10; ++stop)
            tape << "next S" << stop << ",1,0\r\n";
    }
    TestClient client(f.path);
    ASSERT_TRUE(client.Connected());
    frmCtl &panel = f.s.panel();

    struct Hand
    {
        const char *name;
        std::function<void()> setRoute; // route 12 at section 4
    };
    const Hand hands[] = {
        {"the list panel",
         [&] {
             // Each list takes one digit as its row, so the five lists get 0, 0, 0, 1 and 2.
             for (size_t i = 0; i < 5; ++i)
                 panel.List2[i]->setCurrentRow("00012"[i] - '0');
             // The section is dialled the same way, as 0, 0 and 4.
             for (size_t i = 0; i < 3; ++i)
                 panel.List3[i]->setCurrentRow("004"[i] - '0');
             panel.Command1[0]->click();
         }},
        {"the keypad", [&] { f.s.typeRoute("12", "4"); }},
        {"the keys",
         [&] {
             QTest::keyClicks(&f.s.board(), QStringLiteral("r12s4"));
             QTest::keyClick(&f.s.board(), Qt::Key_Return);
         }},
        {"the control channel",
         [&] {
             const QJsonObject reply
                 = client.Request(R"({"cmd":"route","route":"12","section":4})");
             // The reply already reports the new position, so the tape is placed before the answer
             // is written.
             EXPECT_EQ(reply.value(QStringLiteral("tapePos")), 4);
         }},
    };
    for (const Hand &hand : hands) {
        SCOPED_TRACE(hand.name);
        // A round ends with the tape at 5 and this click moves it again, so a 4 afterwards cannot
        // be left over from the hand before.
        panel.cmdTapeNext->click(); // the tape stands anywhere before
        hand.setRoute();
        // CurStop counts from 0, so section 4 is stored as 3.
        ASSERT_EQ(f.s.session->Route().CurStop + 1, 4);
        EXPECT_EQ(f.s.session->TapeModule().GetTapePos(), 4);
        // Drops what was logged so far, so that the comparison below sees a single step of the
        // tape.
        f.s.speech.clear();
        panel.cmdTapeNext->click();
        EXPECT_EQ(f.s.speech, (std::vector<std::string> {"stop", "speak:next S5", "state"}));
        EXPECT_EQ(f.s.session->Route().CurStop + 1, 5);
    }
    EXPECT_TRUE(f.s.msgBox.shown.empty());
}

} // namespace
} // namespace fb::test
