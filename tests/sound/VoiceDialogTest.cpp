/*
 * Checks the voice dialog first as a widget, with a callback that collects the tried values, and
 * then through OpenVoiceDialog, which runs it modally on a fake engine. In the second test a timer
 * plays the user, and the log of engine calls and the final voice show the outcome.
 */
#include "sound/VoiceDialog.h"

#include "support/FakeSpeech.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(VoiceDialog, StartsFromTheVoiceAndTriesTheValuesAsTheyStand)
{
    fb::VoiceSettings voice;
    voice.rate = 220;
    voice.pitch = 30;
    voice.volume = 150;
    std::vector<fb::VoiceSettings> tried;
    fb::VoiceDialog dialog(nullptr, QStringLiteral("音声の調節"), voice,
                           [&](const fb::VoiceSettings &v) { tried.push_back(v); });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("音声の調節"));
    EXPECT_EQ(dialog.RateSlider()->value(), 220);
    EXPECT_EQ(dialog.PitchSlider()->value(), 30);
    EXPECT_EQ(dialog.VolumeSlider()->value(), 150);
    dialog.PitchSlider()->setValue(80);
    dialog.RateSlider()->setValue(9999); // held to the voice's range
    dialog.TestButton()->click();
    // Moving the sliders tries nothing by itself; the one click gives one call, with the rate of
    // 9999 cut to 450.
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(tried[0].pitch, 80);
    EXPECT_EQ(tried[0].rate, 450);
    EXPECT_EQ(tried[0].volume, 150);
    // Saves a picture of the dialog only when the variable names a folder; the checks do not
    // depend on it.
    if (qEnvironmentVariableIsSet("FB_GRAB_DIR"))
        dialog.grab().save(qEnvironmentVariable("FB_GRAB_DIR") + QStringLiteral("/voice.png"));
}

// The dialog on an engine: a try-out speaks with the values as they stand; OK keeps them and
// Cancel gives the engine back the voice it had.
TEST(VoiceDialog, OkKeepsTheValuesAndCancelRestoresTheVoice)
{
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        std::vector<std::string> calls;
        fb::test::FakeSpeech engine(calls);
        engine.voice.pitch = 30;
        // OpenVoiceDialog does not return until the dialog closes, so the user's actions must be
        // queued beforehand. They run inside the dialog's own event loop, where it is the active
        // modal widget.
        QTimer::singleShot(0, [accept] {
            auto *dialog = qobject_cast<fb::VoiceDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->PitchSlider()->setValue(70);
            dialog->TestButton()->click();
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            ASSERT_NE(buttons, nullptr);
            const auto role = accept ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole;
            // The button is picked by role, so its label and place do not matter.
            for (QAbstractButton *button : buttons->buttons())
                if (buttons->buttonRole(button) == role)
                    button->click();
        });
        fb::OpenVoiceDialog(nullptr, engine, "音声の調節");
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "speak:次は、駅前です。お降りの方はお知らせください。");
        EXPECT_EQ(calls.back(), "stop");
        // The engine started at 30 and the try-out used 70, so only Cancel has to put the old
        // pitch back.
        EXPECT_EQ(engine.voice.pitch, accept ? 70 : 30);
    }
}

} // namespace
