#include "sound/VoiceDialog.h"

#include <QPushButton>
#include <QSlider>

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
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(tried[0].pitch, 80);
    EXPECT_EQ(tried[0].rate, 450);
    EXPECT_EQ(tried[0].volume, 150);
    if (qEnvironmentVariableIsSet("FB_GRAB_DIR"))
        dialog.grab().save(qEnvironmentVariable("FB_GRAB_DIR") + QStringLiteral("/voice.png"));
}

} // namespace
