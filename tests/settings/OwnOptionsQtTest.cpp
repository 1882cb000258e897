/*
 * Checks that the options codec and QSettings understand each other's ini files. One test writes
 * with the codec and reads with QSettings; the other goes the opposite way and then back again.
 * Both go through a file in a temporary folder.
 */
#include "settings/OwnOptionsCodec.h"

#include "support/TempDir.h"

#include <QSettings>
#include <QSize>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fb {
namespace {

// Ends in a space, which would be trimmed from an unquoted value.
const char *const AwkwardPath = "/home/u/声 a,b;c=d\"e\\f\tg#h ";

TEST(OwnOptionsQt, QSettingsReadsWhatTheCodecWrites)
{
    test::TempDir dir;
    const std::string path = dir.file("fareboard.options.ini");
    OwnOptions o;
    o.VoiceFile = AwkwardPath;
    o.SpeechSpeed = 1.25;
    o.SpeechVolume = 70;
    o.BoardLook = "led";
    std::ofstream(path, std::ios::binary) << EncodeOwnOptions(o);

    QSettings qt(QString::fromStdString(path), QSettings::IniFormat);
    EXPECT_EQ(qt.status(), QSettings::NoError);
    EXPECT_EQ(qt.value(QStringLiteral("speech/voice")).toString().toStdString(), AwkwardPath);
    // No engine was set; a missing value and an empty one both compare equal to QString().
    EXPECT_EQ(qt.value(QStringLiteral("speech/engine")).toString(), QString());
    EXPECT_EQ(qt.value(QStringLiteral("speech/speed")).toDouble(), 1.25);
    EXPECT_EQ(qt.value(QStringLiteral("speech/volume")).toInt(), 70);
    EXPECT_EQ(qt.value(QStringLiteral("board/look")).toString(), QStringLiteral("led"));
}

TEST(OwnOptionsQt, TheCodecReadsWhatQSettingsWrites)
{
    test::TempDir dir;
    const std::string path = dir.file("fareboard.options.ini");
    {
        // QSettings writes its pending changes at the latest when it is destroyed, so this scope
        // must end before the file is opened below.
        QSettings qt(QString::fromStdString(path), QSettings::IniFormat);
        qt.setValue(QStringLiteral("speech/voice"), QString::fromUtf8(AwkwardPath));
        qt.setValue(QStringLiteral("speech/engine"), QStringLiteral("openjtalk"));
        qt.setValue(QStringLiteral("speech/pitch"), -2.5);
        qt.setValue(QStringLiteral("speech/volume"), 0);
        qt.setValue(QStringLiteral("board/look"), QStringLiteral("led"));
        // The codec has no field for this key and has to carry its text along in read.Options.
        qt.setValue(QStringLiteral("board/size"), QSize(3, 4));
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const OwnOptionsDecodeResult read = DecodeOwnOptions(bytes);
    EXPECT_TRUE(read.Notes.empty());
    EXPECT_EQ(read.Options.VoiceFile, AwkwardPath);
    EXPECT_EQ(read.Options.SpeechEngine, "openjtalk");
    EXPECT_EQ(read.Options.SpeechPitch, -2.5);
    EXPECT_EQ(read.Options.SpeechVolume, 0);
    EXPECT_EQ(read.Options.BoardLook, "led");

    // A key of Qt's own type survives our write and reads back in Qt.
    std::ofstream(path, std::ios::binary) << EncodeOwnOptions(read.Options);
    QSettings again(QString::fromStdString(path), QSettings::IniFormat);
    EXPECT_EQ(again.value(QStringLiteral("board/size")).toSize(), QSize(3, 4));
}

} // namespace
} // namespace fb
