/*
 * Checks both directions of the control channel's JSON without any socket. Decode turns a line
 * into a request that holds either a command or an error text, along with the client's id. The
 * other way, StateMembers turns a board state into JSON members, which OkReply and StopEvent wrap
 * as a reply or an event, and ErrorReply carries a message. The tests parse the produced bytes
 * again, and look at the raw bytes where parsing would hide a difference.
 */
#include "remote/RemoteProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace fb {
namespace {

using Verb = RemoteCommand::Verb;

TEST(RemoteProtocol, ReadsEveryCommandWithItsArguments)
{
    // Each case lists all the fields, so a command must also leave the ones it does not use at
    // their defaults: an empty route, no section, on false, mode 0 and forward true.
    struct Case
    {
        const char *line;
        Verb verb;
        std::string route;
        std::optional<int> section;
        bool on;
        int mode;
        bool forward;
    };
    // The route is text and keeps its leading zeros, so "00012" does not become "12". A section of
    // 0.0 counts as the whole number 0, an unknown member such as "extra" is ignored, and spaces
    // around the object do no harm.
    const Case cases[] = {
        {R"({"cmd":"route","route":"00012","section":5})", Verb::Route, "00012", 5, false, 0, true},
        {R"({"cmd":"route","route":"7","section":0.0})", Verb::Route, "7", 0, false, 0, true},
        {R"({"cmd":"route","route":"12"})", Verb::Route, "12", std::nullopt, false, 0, true},
        {R"({"cmd":"next","extra":[1]})", Verb::Next, "", std::nullopt, false, 0, true},
        {R"({"cmd":"back"})", Verb::Back, "", std::nullopt, false, 0, true},
        {R"({"cmd":"clear","on":true})", Verb::Clear, "", std::nullopt, true, 0, true},
        {R"({"cmd":"late-night","on":false})", Verb::LateNight, "", std::nullopt, false, 0, true},
        {R"({"cmd":"backlight","mode":2})", Verb::Backlight, "", std::nullopt, false, 2, true},
        {R"({"cmd":"tape","dir":"back"})", Verb::Tape, "", std::nullopt, false, 0, false},
        {R"({"cmd":"stop-tape"})", Verb::StopTape, "", std::nullopt, false, 0, true},
        {R"( {"cmd":"state"} )", Verb::State, "", std::nullopt, false, 0, true},
        {R"({"cmd":"subscribe"})", Verb::Subscribe, "", std::nullopt, false, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const RemoteRequest r = RemoteProtocol::Decode(c.line);
        // The lines below dereference the command, so a failed decode has to end the test here,
        // with the decoder's own error as the message.
        ASSERT_TRUE(r.command) << r.error.toStdString();
        EXPECT_EQ(r.command->verb, c.verb);
        EXPECT_EQ(r.command->route, c.route);
        EXPECT_EQ(r.command->section, c.section);
        EXPECT_EQ(r.command->on, c.on);
        EXPECT_EQ(r.command->mode, c.mode);
        EXPECT_EQ(r.command->forward, c.forward);
        // A request without an id gives an undefined value, which is not the same as a JSON null.
        EXPECT_TRUE(r.id.isUndefined());
    }
}

TEST(RemoteProtocol, ReadsThePlayersCommands)
{
    // The optional fields tell a member that was left out from one that was given as zero:
    // "dwell":0 must arrive as 0.0, and a bare play must arrive with no dwell at all.
    struct Case
    {
        const char *line;
        Verb verb;
        std::string route;
        std::optional<int> section;
        std::optional<double> dwell;
        std::optional<int> toRow;
        bool loop;
    };
    const Case cases[] = {
        {R"({"cmd":"play","route":"12","section":3,"dwell":2.5,"to":9,"loop":true})", Verb::Play,
         "12", 3, 2.5, 9, true},
        {R"({"cmd":"play"})", Verb::Play, "", std::nullopt, std::nullopt, std::nullopt, false},
        {R"({"cmd":"play","loop":false,"dwell":0})", Verb::Play, "", std::nullopt, 0.0,
         std::nullopt, false},
        {R"({"cmd":"pause"})", Verb::Pause, "", std::nullopt, std::nullopt, std::nullopt, false},
        {R"({"cmd":"resume"})", Verb::Resume, "", std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const RemoteRequest r = RemoteProtocol::Decode(c.line);
        ASSERT_TRUE(r.command) << r.error.toStdString();
        EXPECT_EQ(r.command->verb, c.verb);
        EXPECT_EQ(r.command->route, c.route);
        EXPECT_EQ(r.command->section, c.section);
        EXPECT_EQ(r.command->dwell, c.dwell);
        EXPECT_EQ(r.command->toRow, c.toRow);
        EXPECT_EQ(r.command->loop, c.loop);
    }
}

TEST(RemoteProtocol, RefusesWhatIsNoCommandAndKeepsTheId)
{
    struct Case
    {
        QByteArray line;
        const char *error;
        QJsonValue id;
    };
    // Undefined stands for a request whose id is missing or could not be read. The tape case below
    // sends "id":null and must get Null back instead.
    const QJsonValue none(QJsonValue::Undefined);
    // This pointer also serves as a mark: cases that hold it are compared by prefix, the others by
    // their whole text.
    const char *const Malformed = "malformed JSON: ";
    // The ranges are tried just outside their ends: section at -1 and 1000, mode at 3, "to" at 0,
    // and a route of no digits and of six. Full-width digits are refused too, so a route needs
    // ASCII digits. The 60000 open brackets must come back as an ordinary parse error, however
    // deep the nesting.
    const Case cases[] = {
        // Qt's parser words the reason.
        {"next", Malformed, none},
        {R"({"cmd":"next")", Malformed, none},
        {"{\"cmd\":\"\xff\"}", Malformed, none},
        {QByteArray(60000, '['), Malformed, none},
        {"[1,2]", "a request must be a JSON object", none},
        {R"({"id":7})", "\"cmd\" must be a text", 7},
        {R"({"cmd":1,"id":"x"})", "\"cmd\" must be a text", QStringLiteral("x")},
        {R"({"cmd":"fly","id":[1]})", "unknown command \"fly\"", QJsonArray {1}},
        {R"({"cmd":"route","route":12})", "\"route\" must be a text of 1 to 5 digits", none},
        {R"({"cmd":"route","route":""})", "\"route\" must be a text of 1 to 5 digits", none},
        {R"({"cmd":"route","route":"123456"})", "\"route\" must be a text of 1 to 5 digits", none},
        {R"({"cmd":"route","route":"1a"})", "\"route\" must be a text of 1 to 5 digits", none},
        {R"({"cmd":"route","route":"１２"})", "\"route\" must be a text of 1 to 5 digits", none},
        {R"({"cmd":"route","route":"12","section":1.5})",
         "\"section\" must be a whole number from 0 to 999", none},
        {R"({"cmd":"route","route":"12","section":-1})",
         "\"section\" must be a whole number from 0 to 999", none},
        {R"({"cmd":"route","route":"12","section":1000})",
         "\"section\" must be a whole number from 0 to 999", none},
        {R"({"cmd":"route","route":"12","section":"5"})",
         "\"section\" must be a whole number from 0 to 999", none},
        {R"({"cmd":"clear","on":1})", "\"on\" must be true or false", none},
        {R"({"cmd":"late-night"})", "\"on\" must be true or false", none},
        {R"({"cmd":"backlight","mode":3})", "\"mode\" must be 0, 1 or 2", none},
        {R"({"cmd":"backlight","mode":"1"})", "\"mode\" must be 0, 1 or 2", none},
        {R"({"cmd":"tape","dir":"up","id":null})", "\"dir\" must be \"next\" or \"back\"",
         QJsonValue::Null},
        {R"({"cmd":"play","section":2})", "\"section\" goes with \"route\"", none},
        {R"({"cmd":"play","route":"1a"})", "\"route\" must be a text of 1 to 5 digits", none},
        {R"({"cmd":"play","dwell":-1})", "\"dwell\" must be a number of seconds from 0 to 3600",
         none},
        {R"({"cmd":"play","dwell":"5"})", "\"dwell\" must be a number of seconds from 0 to 3600",
         none},
        {R"({"cmd":"play","to":0})", "\"to\" must be a whole number from 1 to 301", none},
        {R"({"cmd":"play","loop":1})", "\"loop\" must be true or false", none},
    };
    for (const Case &c : cases) {
        // The cut keeps the line of 60000 brackets from flooding the trace.
        SCOPED_TRACE(c.line.left(60).toStdString());
        const RemoteRequest r = RemoteProtocol::Decode(c.line);
        EXPECT_FALSE(r.command);
        // This compares addresses, not characters, so it holds for the cases that were given
        // Malformed itself.
        if (c.error == Malformed) {
            EXPECT_TRUE(r.error.startsWith(QLatin1String(Malformed))) << r.error.toStdString();
        } else {
            EXPECT_EQ(r.error.toStdString(), c.error);
        }
        // The id must survive a refused command so that the client can match the error to its
        // request: {"id":7} has no "cmd" and still gives back 7. An id may be any JSON value, here
        // even the array [1].
        EXPECT_EQ(r.id, c.id);
    }
}

TEST(RemoteProtocol, RepliesAreOneLineOfJsonWithTheStateAndTheId)
{
    // Just one fare and two values are filled in, so the checks below also show how untouched
    // entries are written.
    BoardState state;
    state.route = "00012";
    state.section = 5;
    state.row = 7;
    state.stopCount = 45;
    state.name = "青葉原駅";
    state.fares[0] = "230";
    state.values[0] = 230;
    state.values[1] = 0;
    state.lateNight = true;
    state.backlight = 2;
    state.tapePos = 3;
    state.playing = true;
    state.nextStopSeconds = 4.5;

    const QByteArray ok
        = RemoteProtocol::OkReply(QStringLiteral("a1"), RemoteProtocol::StateMembers(state));
    // The line feed is the end of the message for a client that reads by lines. Exactly one, at
    // the very end, means that none inside can split the reply in two.
    ASSERT_TRUE(ok.endsWith('\n'));
    EXPECT_EQ(ok.count('\n'), 1);
    const QJsonObject reply = QJsonDocument::fromJson(ok).object();
    EXPECT_EQ(reply.value(QStringLiteral("ok")), true);
    EXPECT_EQ(reply.value(QStringLiteral("id")), QStringLiteral("a1"));
    EXPECT_EQ(reply.value(QStringLiteral("route")), QStringLiteral("00012"));
    EXPECT_EQ(reply.value(QStringLiteral("section")), 5);
    EXPECT_EQ(reply.value(QStringLiteral("row")), 7);
    EXPECT_EQ(reply.value(QStringLiteral("stopCount")), 45);
    EXPECT_EQ(reply.value(QStringLiteral("name")), QStringLiteral("青葉原駅"));
    EXPECT_EQ(reply.value(QStringLiteral("lateNight")), true);
    EXPECT_EQ(reply.value(QStringLiteral("cleared")), false);
    EXPECT_EQ(reply.value(QStringLiteral("backlight")), 2);
    EXPECT_EQ(reply.value(QStringLiteral("tapePos")), 3);
    EXPECT_EQ(reply.value(QStringLiteral("playing")), true);
    EXPECT_EQ(reply.value(QStringLiteral("nextStopSeconds")), 4.5);
    const QJsonArray fares = reply.value(QStringLiteral("fares")).toArray();
    const QJsonArray values = reply.value(QStringLiteral("values")).toArray();
    // The arrays have their full 40 entries although one fare was set, so a client can go by the
    // index. The sizes are asserted before the elements are read.
    ASSERT_EQ(fares.size(), 40);
    ASSERT_EQ(values.size(), 40);
    EXPECT_EQ(fares[0], QStringLiteral("230"));
    EXPECT_EQ(fares[1], QString());
    EXPECT_EQ(values[0], 230);
    // Zero is a real value and must stay 0; the null at index 2 is what tells a missing number
    // from it.
    EXPECT_EQ(values[1], 0);
    EXPECT_TRUE(values[2].isNull()) << "a text that reads as no number";
    // After parsing, 230 and 230.0 would compare equal, so the way the number is written can be
    // checked in the bytes alone.
    EXPECT_TRUE(ok.contains(R"("values":[230,0,null)")) << "whole numbers as integers";

    // The message holds a CR LF, which JSON writes as escapes; a raw line feed would end the reply
    // early. The comparison of the whole object below also shows that an undefined id adds no "id"
    // member.
    const QByteArray error = RemoteProtocol::ErrorReply(
        QJsonValue::Undefined, QStringLiteral("指定した区間は...\r\n  解決法"));
    EXPECT_EQ(error.count('\n'), 1) << "line breaks of a message stay inside the string";
    EXPECT_EQ(
        QJsonDocument::fromJson(error).object(),
        (QJsonObject {{QStringLiteral("ok"), false},
                      {QStringLiteral("error"), QStringLiteral("指定した区間は...\r\n  解決法")}}));

    // An event carries the same state members as a reply, but has "event" in place of "ok", so a
    // client can tell one sent unasked from the answer it waits for.
    const QJsonObject event
        = QJsonDocument::fromJson(RemoteProtocol::StopEvent(RemoteProtocol::StateMembers(state)))
              .object();
    EXPECT_EQ(event.value(QStringLiteral("event")), QStringLiteral("stop"));
    EXPECT_EQ(event.value(QStringLiteral("row")), 7);
    EXPECT_FALSE(event.contains(QStringLiteral("ok")));
}

} // namespace
} // namespace fb
