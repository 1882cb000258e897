// The channel's commands on the real windows through a real socket, against the operator's
// own presses on a second system.
#include "remote/ChannelFixture.h"
#include "remote/RecordingService.h"
#include "remote/TestClient.h"

#include "controls/M_Degit.h"
#include "settings/Settings.h"
#include "settings/frmOption.h"
#include "sound/mdlM_Tape.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace fb::test {
namespace {

// Grabs the widget as it would draw now and converts it to one fixed format. QImage's == also
// compares the formats, so without the conversion two equal drawings could differ, and RGB32
// leaves no alpha to compare.
QImage picture(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The state as the channel reports it, of any system.
QJsonObject stateOf(RoutedSession &s)
{
    // A reader needs a queue, so this one gets an empty queue of its own. That lets the function
    // serve a system that has no channel, such as the hand-driven one, and keeps it away from
    // commands waiting in a real channel's queue.
    PanelQueue idle(s.panel());
    const PanelRemote reader({s.panel(), s.board(), s.session->Route(), s.session->Fares(),
                              s.session->TapeModule(), s.session->Messages(), idle});
    return RemoteProtocol::StateObject(reader.State());
}

// Runs act once a modal dialog is open, looking again at each turn of the event loop until one
// is.
void whenModalOpen(const std::function<void()> &act)
{
    // The zero timer returns to the event loop between looks, so the calls do not nest. The
    // function returns before the timer fires, which is why act is captured by value. It has no
    // time limit: while no modal widget is open it goes on arming itself.
    QTimer::singleShot(0, [act] {
        if (QApplication::activeModalWidget())
            act();
        else
            whenModalOpen(act);
    });
}

// GoogleTest builds a new fixture for each test, so a route, a setting or a ticked box does not
// carry over to the next one. A test sends requests through client and watches or presses the
// windows in f.s, which is the system the channel controls.
class ChannelCommands : public ::testing::Test
{
protected:
    // Must stay above client: members are built in order of declaration, and client connects to
    // f.path. On the way out the client goes first, while the server still exists.
    ChannelFixture f;
    TestClient client {f.path};
};

// Runs the same steps on two systems that share one route folder, f.s through the socket and hand
// by clicks, and compares them after each step. The steps build on each other, so a difference
// shows at the first step that causes it.
TEST_F(ChannelCommands, EachCommandDoesWhatThePanelsButtonDoes)
{
    ASSERT_EQ(f.listenError, QString());
    ASSERT_TRUE(client.Connected());
    RoutedSession hand(f.folder);
    // The tape steps are judged by what is spoken. Without speech both systems could stay silent
    // and still agree.
    ASSERT_TRUE(f.s.session->TapeModule().TtsAvailable());

    struct Step
    {
        const char *request;
        std::function<void(RoutedSession &)> press;
    };
    // The order matters: a route must be set before the steps and the tape are enabled, and clear
    // must be taken off again before the last route setting. The first four steps go from row 2 to
    // 3, to 4 and back to 3.
    const Step steps[] = {
        {R"({"cmd":"route","route":"12","section":2})",
         [](RoutedSession &h) { h.typeRoute("12", "2"); }},
        {R"({"cmd":"next"})", [](RoutedSession &h) { h.panel().Command2[1]->click(); }},
        {R"({"cmd":"next"})", [](RoutedSession &h) { h.panel().Command2[1]->click(); }},
        {R"({"cmd":"back"})", [](RoutedSession &h) { h.panel().Command2[0]->click(); }},
        {R"({"cmd":"late-night","on":true})", [](RoutedSession &h) { h.panel().Check2->click(); }},
        {R"({"cmd":"next"})", [](RoutedSession &h) { h.panel().Command2[1]->click(); }},
        {R"({"cmd":"late-night","on":false})", [](RoutedSession &h) { h.panel().Check2->click(); }},
        {R"({"cmd":"backlight","mode":2})",
         [](RoutedSession &h) { h.panel().Option4[2]->click(); }},
        {R"({"cmd":"tape","dir":"next"})",
         [](RoutedSession &h) { h.panel().cmdTapeNext->click(); }},
        {R"({"cmd":"tape","dir":"next"})",
         [](RoutedSession &h) { h.panel().cmdTapeNext->click(); }},
        {R"({"cmd":"tape","dir":"back"})",
         [](RoutedSession &h) { h.panel().cmdTapeBack->click(); }},
        {R"({"cmd":"stop-tape"})", [](RoutedSession &h) { h.panel().cmdTapeStop->click(); }},
        {R"({"cmd":"clear","on":true})", [](RoutedSession &h) { h.panel().Check1->click(); }},
        {R"({"cmd":"clear","on":false})", [](RoutedSession &h) { h.panel().Check1->click(); }},
        {R"({"cmd":"route","route":"00012","section":0})",
         [](RoutedSession &h) { h.typeRoute("00012", "0"); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.request);
        const QJsonObject reply = client.Request(step.request);
        step.press(hand);
        // Stops the test at a refused command, since the later steps start from the state this one
        // should have left.
        ASSERT_EQ(reply.value(QStringLiteral("ok")), QJsonValue(true))
            << reply.value(QStringLiteral("error")).toString().toStdString();
        EXPECT_EQ(picture(f.s.board()), picture(hand.board()));
        EXPECT_EQ(picture(f.s.panel()), picture(hand.panel()));
        EXPECT_EQ(stateOf(f.s), stateOf(hand));
        EXPECT_EQ(f.s.speech, hand.speech);
        EXPECT_EQ(f.s.audio.aliases, hand.audio.aliases);
        // The reply carries the state after the command and its refresh.
        QJsonObject replied = reply;
        // The requests here have no id, so "ok" is the one field the reply holds beyond the bare
        // state object.
        replied.remove(QStringLiteral("ok"));
        EXPECT_EQ(replied, stateOf(f.s));
    }
    EXPECT_TRUE(f.s.msgBox.shown.empty());
    EXPECT_TRUE(hand.msgBox.shown.empty());
    // The steps did reach the board: the last route setting shows row 1, the tape moved on.
    const BoardState last = f.channel.Panel().State();
    // The loop proves the two systems equal, not that they did anything. These fixed values do
    // that. Section 0 ends on row 1, and the route keeps its leading zeros although the data comes
    // from 12.hy3.
    EXPECT_EQ(last.row, 1);
    EXPECT_EQ(last.route, "00012");
    EXPECT_EQ(last.fares[0], "1001");
    EXPECT_EQ(last.backlight, 2);
    // Two empty speech lists would also have passed the comparison in the loop, so the expected
    // entries are spelled out once.
    EXPECT_EQ(f.s.speech,
              (std::vector<std::string> {"stop", "speak:three", "state", "stop", "speak:two",
                                         "state", "stop"}));
}

TEST_F(ChannelCommands, MessagesComeBackAsErrorsAndNoBoxIsShown)
{
    RoutedSession hand(f.folder);
    // The file exists and begins like a bitmap, so the failure comes from its content and not from
    // a missing file.
    std::ofstream(f.folder.dir.file("broken.bmp"), std::ios::binary) << "BM not a picture";
    // Both systems get the same settings, so that the box the operator sees on hand can serve as
    // the expected error text for the channel.
    for (RoutedSession *s : {&f.s, &hand}) {
        Settings &o = s->session->OptionValues();
        o.PanelAssignMode = 1;
        o.PanelSource[1] = 1;
        o.UserPanelFile[1] = f.folder.dir.file("broken.bmp");
    }
    hand.panel().Option4[1]->click();
    // Has to be an ASSERT: the table below reads shown[0], which would be out of range if no box
    // had come.
    ASSERT_EQ(hand.msgBox.shown.size(), 1u);

    struct Case
    {
        const char *request;
        std::string error;
    };
    // Route 99 has no file in the folder. Route 12 has ten stops, and section 10 is already
    // refused. The third text is taken from the box that the same press raised on hand.
    const Case cases[] = {
        {R"({"cmd":"route","route":"99","section":1,"id":1})",
         "指定した系統のデータがありません...\r\n" + f.folder.dir.file("99.hy3")},
        {R"({"cmd":"route","route":"12","section":10,"id":2})",
         "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい."},
        {R"({"cmd":"backlight","mode":1,"id":3})", hand.msgBox.shown[0].text},
    };
    int id = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request);
        const QJsonObject reply = client.Request(c.request);
        EXPECT_EQ(reply.value(QStringLiteral("ok")), false);
        EXPECT_EQ(reply.value(QStringLiteral("error")).toString().toStdString(), c.error);
        // The id is echoed in an error reply too. The counter follows the ids written in the
        // requests, so a new case must carry the next number.
        EXPECT_EQ(reply.value(QStringLiteral("id")), ++id);
    }
    EXPECT_TRUE(f.s.msgBox.shown.empty());

    // The operator's own press still gets its box.
    f.s.typeRoute("99", "1");
    // Exactly one box: the three failed commands before it left none, and the same missing route
    // now shows the same text to the operator.
    ASSERT_EQ(f.s.msgBox.shown.size(), 1u);
    EXPECT_EQ(f.s.msgBox.shown[0].text,
              "指定した系統のデータがありません...\r\n" + f.folder.dir.file("99.hy3"));
}

TEST_F(ChannelCommands, RefusedExactlyWhereThePanelsControlIsDisabled)
{
    struct Case
    {
        const char *request;
        bool refused;
    };
    // Sends one request and checks the answer against the expected refusal. The requests really
    // run, so an accepted one changes the state that the next case meets, and the order within the
    // lists counts.
    auto check = [this](const Case &c) {
        SCOPED_TRACE(c.request);
        // Both values are taken before the request, so that a refusal can be shown to have changed
        // neither the stop nor the late-night box.
        const int16_t stop = f.s.session->Route().CurStop;
        const bool lateNight = f.s.panel().Check2->isChecked();
        const QJsonObject reply = client.Request(c.request);
        if (c.refused) {
            // Compares the whole object: a refusal carries no state fields beside the error.
            EXPECT_EQ(reply,
                      (QJsonObject {{QStringLiteral("ok"), false},
                                    {QStringLiteral("error"), QStringLiteral("disabled")}}));
            EXPECT_EQ(f.s.session->Route().CurStop, stop);
            EXPECT_EQ(f.s.panel().Check2->isChecked(), lateNight);
        } else {
            EXPECT_EQ(reply.value(QStringLiteral("ok")), true);
        }
    };

    // Before the first route setting.
    for (const Case &c :
         {Case {R"({"cmd":"next"})", true}, Case {R"({"cmd":"back"})", true},
          Case {R"({"cmd":"clear","on":true})", true},
          Case {R"({"cmd":"tape","dir":"next"})", true}, Case {R"({"cmd":"stop-tape"})", true},
          Case {R"({"cmd":"backlight","mode":1})", false},
          Case {R"({"cmd":"late-night","on":true})", false},
          Case {R"({"cmd":"late-night","on":false})", false}, Case {R"({"cmd":"state"})", false}})
        check(c);

    // While the board is cleared: only the box itself, the backlight and the state answer.
    f.s.typeRoute("12", "3");
    // Ticks the clear box by hand. In the list below, clearing again is accepted, and only after
    // "on":false does the same next that was refused go through.
    f.s.panel().Check1->click();
    for (const Case &c :
         {Case {R"({"cmd":"route","route":"12","section":1})", true},
          Case {R"({"cmd":"next"})", true}, Case {R"({"cmd":"back"})", true},
          Case {R"({"cmd":"late-night","on":true})", true},
          Case {R"({"cmd":"tape","dir":"back"})", true},
          Case {R"({"cmd":"clear","on":true})", false},
          Case {R"({"cmd":"backlight","mode":2})", false}, Case {R"({"cmd":"state"})", false},
          Case {R"({"cmd":"clear","on":false})", false}, Case {R"({"cmd":"next"})", false}})
        check(c);

    // A route without a tape file: the tape group is off.
    Hy3Builder().numberedStops(4).write(f.folder.dir.file("7.hy3"));
    // The folder holds 12tp.csv but no such file for route 7, so setting this route switches the
    // tape group off even though it was on for route 12.
    f.s.typeRoute("7", "1");
    check({R"({"cmd":"tape","dir":"next"})", true});
    EXPECT_TRUE(f.s.msgBox.shown.empty());
}

TEST_F(ChannelCommands, EveryStopEventReachesEverySubscriberWhicheverHandCausedIt)
{
    // Two subscribers show that an event goes to both. The fixture's client sends commands but
    // does not subscribe, which the last check of the test relies on.
    TestClient first(f.path);
    TestClient second(f.path);
    for (TestClient *c : {&first, &second}) {
        const QJsonObject reply = c->Request(R"({"cmd":"subscribe","id":"s"})");
        EXPECT_EQ(reply.value(QStringLiteral("ok")), true);
        EXPECT_EQ(reply.value(QStringLiteral("row")), 1);
    }
    // Takes one event from each subscriber and looks at the one field the action should have
    // changed. The check for further lines keeps a surplus event from being mistaken for the
    // answer to the next action.
    auto expectEvent = [&](const char *key, const QJsonValue &value) {
        for (TestClient *c : {&first, &second}) {
            const QJsonObject event = c->NextObject();
            EXPECT_EQ(event.value(QStringLiteral("event")), QStringLiteral("stop"));
            EXPECT_EQ(event.value(QLatin1String(key)), value) << key;
            EXPECT_EQ(c->LinesBeforeAReply(), "") << "one event, not more";
        }
    };

    EXPECT_EQ(
        client.Request(R"({"cmd":"route","route":"12","section":3})").value(QStringLiteral("ok")),
        true);
    expectEvent("row", 3);
    // A click on the panel, between commands from the socket: the events must not depend on which
    // of them moved the board.
    f.s.panel().Command2[1]->click();
    expectEvent("row", 4);
    f.s.panel().Check2->click();
    expectEvent("lateNight", true);
    client.Request(R"({"cmd":"clear","on":true})");
    expectEvent("cleared", true);
    client.Request(R"({"cmd":"clear","on":false})");
    expectEvent("fares", stateOf(f.s).value(QStringLiteral("fares")));
    // There is no data for route 99, yet the reported route changes to it, so this failed setting
    // sends an event as well.
    f.s.typeRoute("99", "1");
    expectEvent("route", QStringLiteral("99"));

    // Puts the board on row 1, so that the back command below has no earlier row to go to and
    // stays put.
    client.Request(R"({"cmd":"route","route":"12","section":1})");
    expectEvent("row", 1);

    // Neither a state request, nor a step that stays put, nor the backlight moves the board.
    client.Request(R"({"cmd":"state"})");
    client.Request(R"({"cmd":"back"})");
    client.Request(R"({"cmd":"backlight","mode":1})");
    for (TestClient *c : {&first, &second})
        EXPECT_EQ(c->LinesBeforeAReply(), "");
    EXPECT_EQ(client.LinesBeforeAReply(), "") << "no events without subscribe";
}

TEST_F(ChannelCommands, CommandsThatComeDuringARouteSettingWaitForItsEnd)
{
    TestClient other(f.path);
    QByteArray replyDuringWait;
    // Starts at a value no stop has, so the check for 2 fails if the callback did not run.
    int16_t stopDuringWait = -1;
    // The lamp test's wait lets the socket work, as the real wait does, until the step has come
    // in and waits for its turn (or, were it run at once, its reply has come).
    f.s.waiter.onSleep = [&](int) {
        // Sent without waiting for the reply: the reply is due only after the route setting, which
        // cannot go on until this callback returns.
        other.Send(R"({"cmd":"next","id":"b"})"
                   "\n");
        // Either condition ends the wait, so a step that ran too early is caught by the checks
        // below instead of holding the test up.
        SpinUntil(
            [&] { return f.channel.Panel().Waiting() == 1 || other.received.contains('\n'); });
        replyDuringWait = other.received;
        stopDuringWait = f.s.session->Route().CurStop;
    };

    struct Case
    {
        const char *name;
        std::function<void()> setRoute;
    };
    // The same wait is entered from a socket command and from the keypad, and the step has to
    // queue behind both.
    const Case cases[] = {
        {"from the channel",
         [&] {
             const QJsonObject reply
                 = client.Request(R"({"cmd":"route","route":"12","section":3,"id":"a"})");
             // Row 3 and not 4: the setting's reply describes the board before the waiting step
             // has run.
             EXPECT_EQ(reply.value(QStringLiteral("row")), 3) << "answered after its refresh";
         }},
        {"from the panel", [&] { f.s.typeRoute("12", "3"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.setRoute();
        EXPECT_EQ(replyDuringWait, QByteArray());
        // CurStop counts from 0 and the row from 1. Section 3 is CurStop 2, and the queued step
        // then makes it CurStop 3, row 4, stop "S4". A 3 here would mean that the step had run
        // inside the wait.
        EXPECT_EQ(stopDuringWait, 2) << "nothing stepped inside the wait";
        const QJsonObject reply = other.NextObject();
        EXPECT_EQ(reply.value(QStringLiteral("id")), QStringLiteral("b"));
        EXPECT_EQ(reply.value(QStringLiteral("row")), 4) << "the step ran after the setting";
        EXPECT_EQ(f.s.session->Route().CurStop, 3);
        EXPECT_EQ(f.channel.Panel().State().name, "S4");
    }
}

} // namespace
} // namespace fb::test

namespace fb::test {
namespace {

// Unlike the step in the test above, these requests are made with Request inside the wait itself,
// so they must be answered while the route setting is still under way.
TEST_F(ChannelCommands, StateAndSubscribeAreAnsweredAtOnceWhateverRuns)
{
    // A second connection is needed because client is itself waiting for the reply to its route
    // command.
    TestClient other(f.path);
    QJsonObject state;
    QJsonObject subscribed;
    f.s.waiter.onSleep = [&](int) {
        state = other.Request(R"({"cmd":"state","id":"s"})");
        subscribed = other.Request(R"({"cmd":"subscribe","id":"u"})");
    };
    const QJsonObject routed = client.Request(R"({"cmd":"route","route":"12","section":3})");
    EXPECT_EQ(state.value(QStringLiteral("id")), QStringLiteral("s"));
    EXPECT_EQ(state.value(QStringLiteral("route")), QStringLiteral("12"))
        << "answered in the middle of the route setting";
    EXPECT_EQ(subscribed.value(QStringLiteral("id")), QStringLiteral("u"));
    EXPECT_EQ(subscribed.value(QStringLiteral("ok")), true);
    EXPECT_EQ(routed.value(QStringLiteral("row")), 3);
    // The subscription was made in the middle of the setting and still receives the event sent
    // when the setting is done.
    EXPECT_EQ(other.NextObject().value(QStringLiteral("row")), 3) << "the setting's stop event";
}

TEST_F(ChannelCommands, WhileADialogIsOpenCommandsAreBusyAndNeverRunLate)
{
    client.Request(R"({"cmd":"route","route":"12","section":3})");
    QJsonObject next;
    QJsonObject state;
    // Arranged before the click, because the click that opens the dialog does not return until it
    // is closed. The callback runs in the dialog's own event loop and has to close it, or the test
    // would hang.
    whenModalOpen([&] {
        next = client.Request(R"({"cmd":"next","id":1})");
        state = client.Request(R"({"cmd":"state","id":2})");
        f.s.session->Options().Command4->click(); // its "OK", the only way out
    });
    f.s.panel().Command4->click(); // the options dialog, open until closed
    // The busy reply names the open dialog by its window title and still echoes the id.
    EXPECT_EQ(next,
              (QJsonObject {{QStringLiteral("ok"), false},
                            {QStringLiteral("error"), QStringLiteral("busy")},
                            {QStringLiteral("dialog"), QString::fromUtf8("オプション")},
                            {QStringLiteral("id"), 1}}));
    // The state is answered even with the dialog open, and shows that the refused step left row 3
    // in place.
    EXPECT_EQ(state.value(QStringLiteral("row")), 3);
    // One step from row 3 gives 4. Had the busy command been kept and run later, this would be 5.
    EXPECT_EQ(client.Request(R"({"cmd":"next"})").value(QStringLiteral("row")), 4)
        << "the step that was busy did not run once the dialog closed";
}

TEST_F(ChannelCommands, ACommandWaitingWhenADialogOpensIsAnsweredBusyAndNeverRuns)
{
    QJsonObject reply;
    f.s.waiter.onSleep = [&](int) {
        client.Send(R"({"cmd":"next","id":"w"})"
                    "\n");
        // The command must already be in the queue when the dialog opens. Otherwise this would
        // test a command arriving at an open dialog, as the test above does.
        SpinUntil([&] { return f.channel.Panel().Waiting() == 1; });
        QDialog box;
        box.setWindowTitle(QString::fromUtf8("確認"));
        box.setModal(true);
        // show() returns at once, unlike exec(), so the callback can go on to wait for the reply.
        // The box is destroyed when the callback ends, so no dialog is open for the rest of the
        // setting.
        box.show();
        reply = client.NextObject();
    };
    f.s.typeRoute("12", "3");
    EXPECT_EQ(reply,
              (QJsonObject {{QStringLiteral("ok"), false},
                            {QStringLiteral("error"), QStringLiteral("busy")},
                            {QStringLiteral("dialog"), QString::fromUtf8("確認")},
                            {QStringLiteral("id"), QStringLiteral("w")}}));
    // Section 3 is CurStop 2. It would be 3 if the step had run after its busy reply.
    EXPECT_EQ(f.s.session->Route().CurStop, 2);
    EXPECT_EQ(f.channel.Panel().Waiting(), 0u);
}

TEST_F(ChannelCommands, ACommandWhoseClientLeavesWhileItWaitsIsDropped)
{
    // A second server on the same panel queue, with a recorder between them that keeps the "still
    // wanted" check handed over with each command.
    RecordedServer recorded(f.channel.Panel());
    ASSERT_EQ(recorded.listenError, QString());
    TestClient leaver(recorded.path);
    f.s.waiter.onSleep = [&](int) {
        leaver.Send(R"({"cmd":"next"})"
                    "\n");
        // Waits until the command has been handed over, as wanted[0] is read below and the client
        // must leave after that point, not before.
        SpinUntil([&] { return recorded.recorder.wanted.size() == 1; });
        leaver.socket.abort();
        // The callback may not return before the server has noticed the lost connection, or the
        // setting could end and run the step while it still counts as wanted.
        SpinUntil([&] { return !recorded.recorder.wanted[0](); });
    };
    f.s.typeRoute("12", "3");
    EXPECT_EQ(f.s.session->Route().CurStop, 2) << "the step of the client that left never ran";
    // The closed connection leaves the server's count a little later, through the event loop, so
    // the test waits for it.
    EXPECT_TRUE(SpinUntil([&] { return recorded.server.Clients() == 0; }));
}

} // namespace
} // namespace fb::test
