/*
 * Checks the voice dialog both as a widget and as a modal conversation with a speech engine. The
 * first two tests build it directly, move its controls and compare what Values() or the try-out
 * callback gives back. The last goes through OpenVoiceDialog, which blocks, so its button presses
 * are queued beforehand and run inside the dialog's own event loop. There the fake engine's call
 * log and current voice show what a try-out, OK and Cancel leave behind.
 */
#include "sound/VoiceDialog.h"

#include "support/FakeFileDialogs.h"
#include "support/FakeSpeech.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The shipped voice is also the first of the voice files, so it takes index 0 in the voice box,
// where it is labelled as shipped.
fb::VoiceChoices choices()
{
    fb::VoiceChoices c;
    c.shippedVoice = "/share/voices/mei/mei_normal.htsvoice";
    c.voiceFiles = {c.shippedVoice, "/usr/share/hts-voice/m001/m001.htsvoice"};
    return c;
}

TEST(VoiceDialog, StartsFromTheVoiceAndTriesTheValuesAsTheyStand)
{
    fb::VoiceSettings voice;
    voice.engine = "openjtalk";
    voice.voiceFile = "/usr/share/hts-voice/m001/m001.htsvoice";
    voice.speed = 1.5;
    voice.halfTones = -3;
    voice.volume = 150;
    std::vector<fb::VoiceSettings> tried;
    fb::VoiceDialog dialog(nullptr, QStringLiteral("音声の調節"), voice, choices(),
                           [&](const fb::VoiceSettings &v) { tried.push_back(v); });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("音声の調節"));
    EXPECT_EQ(dialog.EngineBox()->currentText(), QStringLiteral("Open JTalk"));
    EXPECT_EQ(dialog.VoiceBox()->currentText(), QStringLiteral("m001"));
    EXPECT_EQ(dialog.VoiceBox()->itemText(0), QStringLiteral("Mei（同梱）"));
    // The speed slider counts in hundredths: 1.5 stands at 150. Pitch and volume are shown
    // unscaled.
    EXPECT_EQ(dialog.SpeedSlider()->value(), 150);
    EXPECT_EQ(dialog.PitchSlider()->value(), -3);
    EXPECT_EQ(dialog.VolumeSlider()->value(), 150);
    dialog.PitchSlider()->setValue(5);
    dialog.SpeedSlider()->setValue(9999); // held to the voice's range
    dialog.TestButton()->click();
    // Moving the sliders calls nothing; the one entry comes from the test button.
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(tried[0].engine, "openjtalk");
    EXPECT_EQ(tried[0].voiceFile, voice.voiceFile);
    // The slider stops 9999 at its upper end, 200, which reads back as 2.0.
    EXPECT_DOUBLE_EQ(tried[0].speed, 2.0);
    EXPECT_DOUBLE_EQ(tried[0].halfTones, 5);
    EXPECT_EQ(tried[0].volume, 150);

    // espeak-ng has no voice files to choose.
    dialog.EngineBox()->setCurrentIndex(dialog.EngineBox()->findText(QStringLiteral("espeak-ng")));
    EXPECT_FALSE(dialog.VoiceBox()->isEnabled());
    // The box shows espeak-ng, but the settings store the engine under the key espeak.
    EXPECT_EQ(dialog.Values().engine, "espeak");
    // Saves a picture of the dialog when the variable names a folder; no expectation depends on
    // it.
    if (qEnvironmentVariableIsSet("FB_GRAB_DIR"))
        dialog.grab().save(qEnvironmentVariable("FB_GRAB_DIR") + QStringLiteral("/voice.png"));
}

// The default engine and the shipped voice stay chosen as "the default", so that they follow
// what is installed; a voice picked with the file picker joins the list and is chosen.
TEST(VoiceDialog, DefaultsStayDefaultsAndAPickedVoiceIsChosen)
{
    fb::test::FakeFileDialogs picker;
    fb::VoiceDialog dialog(nullptr, QStringLiteral("音声の調節"), fb::VoiceSettings(), choices(),
                           {}, &picker);
    // The boxes show a concrete engine and voice, yet untouched defaults read back as defaults,
    // with no path filled in.
    EXPECT_EQ(dialog.Values(), fb::VoiceSettings());
    EXPECT_EQ(dialog.VoiceBox()->count(), 2);

    // The fake has no files to give yet, which acts as a cancelled picker.
    dialog.PickButton()->click(); // cancelled
    EXPECT_EQ(dialog.Values(), fb::VoiceSettings());
    picker.files = {"/home/u/voices/takumi.htsvoice"};
    dialog.PickButton()->click();
    // The cancelled call is counted too, so the pick that succeeded is at index 1.
    ASSERT_EQ(picker.fileCalls.size(), 2u);
    EXPECT_NE(picker.fileCalls[1].filter.find("*.htsvoice"), std::string::npos);
    EXPECT_EQ(dialog.VoiceBox()->currentText(), QStringLiteral("takumi"));
    fb::VoiceSettings picked;
    picked.voiceFile = "/home/u/voices/takumi.htsvoice";
    // Picking a voice changes the voice file alone; the engine and the sliders keep their
    // defaults.
    EXPECT_EQ(dialog.Values(), picked);
}

// The dialog on an engine: a try-out speaks with the values as they stand; OK keeps them and
// Cancel gives the engine back the voice it had.
TEST(VoiceDialog, OkKeepsTheValuesAndCancelRestoresTheVoice)
{
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        std::vector<std::string> calls;
        fb::test::FakeSpeech engine(calls);
        engine.voice.halfTones = -2;
        // Has to be queued before OpenVoiceDialog is called, since that call returns only once the
        // dialog is closed.
        QTimer::singleShot(0, [accept] {
            auto *dialog = qobject_cast<fb::VoiceDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->PitchSlider()->setValue(4);
            dialog->TestButton()->click();
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            ASSERT_NE(buttons, nullptr);
            // The button is found by its role, so the test does not depend on the button's text or
            // position.
            const auto role = accept ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole;
            for (QAbstractButton *button : buttons->buttons())
                if (buttons->buttonRole(button) == role)
                    button->click();
        });
        EXPECT_EQ(fb::OpenVoiceDialog(nullptr, engine, "音声の調節", choices()), accept);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "speak:次は、駅前です。お降りの方はお知らせください。");
        // Both ways of closing end with a stop, so a try-out does not go on speaking after the
        // dialog is gone.
        EXPECT_EQ(calls.back(), "stop");
        // The try-out had already put 4 on the engine, so Cancel must set the old -2 again and not
        // merely skip a change.
        EXPECT_DOUBLE_EQ(engine.voice.halfTones, accept ? 4 : -2);
    }
}

} // namespace
