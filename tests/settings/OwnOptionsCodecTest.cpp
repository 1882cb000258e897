/*
 * Checks the text form of the program's own options, kept in an ini file beside the settings file.
 * Options go through EncodeOwnOptions and back through DecodeOwnOptions, and hand-written texts
 * are decoded to see which values are taken, which fall back to defaults with a note, and which
 * unknown keys are carried along. The last test reads from disk and covers the messages and
 * whether the file may be written again.
 */
#include "settings/OwnOptionsCodec.h"
#include "settings/OwnOptionsFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fb {
namespace {

// Speed, pitch and look differ from their defaults 1, 0 and lcd, so a field lost on the way shows
// up. The path collects characters that can mean something in an ini file: comma, semicolon,
// equals sign, quote, backslash, tab and hash.
OwnOptions everyFieldSet()
{
    OwnOptions o;
    o.SpeechEngine = "espeak";
    o.VoiceFile = "/home/u/声 a,b;c=d\"e\\f\tg#h";
    o.SpeechSpeed = 1.25;
    o.SpeechPitch = -3.5;
    o.SpeechVolume = 150;
    o.BoardLook = "led";
    return o;
}

// Compares the six known fields one by one, so that a failure names the field. A new option has to
// be added here; keys the codec merely carries along are not compared.
void expectSameFields(const OwnOptions &a, const OwnOptions &b)
{
    EXPECT_EQ(a.SpeechEngine, b.SpeechEngine);
    EXPECT_EQ(a.VoiceFile, b.VoiceFile);
    EXPECT_EQ(a.SpeechSpeed, b.SpeechSpeed);
    EXPECT_EQ(a.SpeechPitch, b.SpeechPitch);
    EXPECT_EQ(a.SpeechVolume, b.SpeechVolume);
    EXPECT_EQ(a.BoardLook, b.BoardLook);
}

TEST(OwnOptionsCodec, EveryFieldAndAwkwardTextReadBackAsWritten)
{
    const OwnOptions written = everyFieldSet();
    const OwnOptionsDecodeResult read = DecodeOwnOptions(EncodeOwnOptions(written));
    EXPECT_TRUE(read.Notes.empty());
    expectSameFields(read.Options, written);

    // Texts that could be taken for something else when read back: outer spaces that get trimmed,
    // a leading @ that marks a typed value, and a control character followed by a digit that could
    // join its escape. The literal with that character is split for the same reason.
    for (const std::string text : {" lead and trail ", "@at", "@@two", "@Variant(x)",
                                   "a\x01"
                                   "1b",
                                   "\x7f", "tab\there", "a;b", "line\nbreak", "\"quoted\""}) {
        SCOPED_TRACE(text);
        OwnOptions o;
        o.VoiceFile = text;
        EXPECT_EQ(DecodeOwnOptions(EncodeOwnOptions(o)).Options.VoiceFile, text);
    }
}

TEST(OwnOptionsCodec, ReadsWhatQtAndHandsWrite)
{
    // One text with a byte order mark, both comment signs, CRLF and bare CR line ends, spaces
    // round an equals sign, a comment after a value and the escape \x31, which is the character 1
    // and gives pitch 1.0.
    const std::string file = "\xEF\xBB\xBF; written by hand\r\n"
                             "# another comment\r\n"
                             "[speech]\r\n"
                             "  engine = openjtalk  \r\n"
                             "voice=\"/a b/c,d\"\r\n"
                             "speed=0.5 ; slow\r\n"
                             "pitch=\\x31\r\n"
                             "volume=200\r\n"
                             "[board]\r"
                             "look=lcd\r"
                             "look=led\r";
    const OwnOptionsDecodeResult read = DecodeOwnOptions(file);
    EXPECT_TRUE(read.Notes.empty());
    EXPECT_EQ(read.Options.SpeechEngine, "openjtalk");
    EXPECT_EQ(read.Options.VoiceFile, "/a b/c,d");
    EXPECT_EQ(read.Options.SpeechSpeed, 0.5);
    EXPECT_EQ(read.Options.SpeechPitch, 1.0);
    EXPECT_EQ(read.Options.SpeechVolume, 200);
    EXPECT_EQ(read.Options.BoardLook, "led") << "a key given twice: the later one";
}

TEST(OwnOptionsCodec, AValueThatCannotBeUsedKeepsItsDefaultWithANote)
{
    struct Case
    {
        std::string line;
        std::string noteStart;
    };
    // Each text has one unusable line, the second. The upper limit belongs to the range, as volume
    // 200 is accepted in the test above. An unquoted comma makes a list and a leading @ a typed
    // value, and neither is taken as a path.
    const Case cases[] = {
        {"[speech]\nengine=sapi4", "speech/engine: \"sapi4\" is not one of openjtalk, espeak"},
        {"[speech]\nspeed=fast", "speech/speed: \"fast\" is not a number from 0.5 to 2; 1 is used"},
        {"[speech]\nspeed=2.5", "speech/speed: \"2.5\" is not a number from 0.5 to 2"},
        {"[speech]\nspeed=nan", "speech/speed: \"nan\" is not a number"},
        {"[speech]\npitch=-13", "speech/pitch: \"-13\" is not a number from -12 to 12; 0 is used"},
        {"[speech]\nvolume=99.5", "speech/volume: \"99.5\" is not a whole number from 0 to 200"},
        {"[speech]\nvolume=", "speech/volume: \"\" is not a whole number"},
        {"[speech]\nvolume=99999999999", "speech/volume: \"99999999999\" is not a whole"},
        {"[speech]\nvoice=a,b", "speech/voice: a list or a typed value"},
        {"[speech]\nvoice=@ByteArray(abc)", "speech/voice: a list or a typed value"},
        {"[board]\nlook=neon", "board/look: \"neon\" is not one of lcd, led; lcd is used"},
        {"[board]\nno equals sign", "\"no equals sign\" is neither [section] nor key=value"},
        {"[board]\n=value", "\"=value\" is neither"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const OwnOptionsDecodeResult read = DecodeOwnOptions(c.line + "\n");
        ASSERT_EQ(read.Notes.size(), 1u);
        EXPECT_EQ(read.Notes[0].Line, 2u);
        // Searching backwards from position 0 tests for a prefix, so a case may give just the
        // start of its message.
        EXPECT_EQ(read.Notes[0].Message.rfind(c.noteStart, 0), 0u) << read.Notes[0].Message;
        expectSameFields(read.Options, OwnOptions());
    }
}

TEST(OwnOptionsCodec, KeysOfAnotherVersionAreKeptWhereTheyWere)
{
    // The key top stands before any section and comes back under [General]. The key breath occurs
    // twice, so its later value is kept, in its place after volume. The quoted, percent-coded and
    // @Variant texts return in their written form.
    const std::string file = "top=1\n"
                             "[speech]\n"
                             "volume=50\n"
                             "breath=\"deep, slow\"\n"
                             "breath=\"deeper\"\n"
                             "[later]\n"
                             "colour%20name=@Variant(\\0\\0\\0\\x7f)\n";
    const OwnOptionsDecodeResult read = DecodeOwnOptions(file);
    EXPECT_TRUE(read.Notes.empty());
    const std::string again = EncodeOwnOptions(read.Options);
    EXPECT_NE(again.find("[General]\ntop=1\n"), std::string::npos) << again;
    EXPECT_NE(again.find("volume=50\nbreath=\"deeper\"\n"), std::string::npos) << again;
    EXPECT_EQ(again.find("deep, slow"), std::string::npos) << again;
    EXPECT_NE(again.find("[later]\ncolour%20name=@Variant(\\0\\0\\0\\x7f)\n"), std::string::npos)
        << again;
    // A second round changes nothing more: the text has settled after the first.
    EXPECT_EQ(EncodeOwnOptions(DecodeOwnOptions(again).Options), again);
}

TEST(OwnOptionsCodec, TheFileSitsBesideTheSettingsFile)
{
    EXPECT_EQ(OwnOptionsPath("/home/u/fareboard.in4"), "/home/u/fareboard.options.ini");
    EXPECT_EQ(OwnOptionsPath("bus.in4"), "bus.options.ini");
    // The dot in the folder name is no extension, so nothing is cut off here.
    EXPECT_EQ(OwnOptionsPath("/a.b/settings"), "/a.b/settings.options.ini");
}

TEST(OwnOptionsFile, ItsMessagesNameTheFileAndAFileNotReadIsNotWritten)
{
    test::TempDir dir;
    const OwnOptionsFile missing = ReadOwnOptionsFile(dir.file("none.options.ini"));
    EXPECT_TRUE(missing.Messages.empty());
    // A missing file gives no message and may be created.
    EXPECT_TRUE(missing.Writable);

    const std::string path = dir.file("bad.options.ini");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(path) << "[board]\nlook=neon\n";
    const OwnOptionsFile bad = ReadOwnOptionsFile(path);
    ASSERT_EQ(bad.Messages.size(), 1u);
    EXPECT_EQ(bad.Messages[0].rfind(path + ":2: board/look:", 0), 0u) << bad.Messages[0];
    EXPECT_TRUE(bad.Writable);

    const OwnOptionsFile folder = ReadOwnOptionsFile(dir.path().string());
    ASSERT_EQ(folder.Messages.size(), 1u);
    EXPECT_EQ(folder.Messages[0].rfind(dir.path().string() + ": not a regular file", 0), 0u);
    // Something that is not a regular file blocks writing, while the bad value above does not.
    EXPECT_FALSE(folder.Writable);
}

} // namespace
} // namespace fb
