/*
 * Decodes small wave, MP3 and MIDI files and checks the resulting clips for format, length and
 * level, then the cache and the errors. The fixture writes its own files to a temporary directory,
 * while the recorded tones come from the fixtures folder. Each case has its own decoder, so no
 * clip cached by one can reach another.
 */
#include "sound/SoundDecoder.h"
#include "support/SmfBytes.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace fb {
namespace {

namespace fs = std::filesystem;

class SoundDecoderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("fb_decoder_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // One 192-tick note: 200 ms at the default tempo.
        std::ofstream(file("note.mid"), std::ios::binary)
            << test::SmfBytes({{72, 100, 0, 192}}, 11);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const std::string &name) const { return (dir / name).string(); }

    fs::path dir;
    SoundDecoder decoder;
    std::string error;
};

// Largest distance from zero on either side, and 0 for an empty buffer.
float peak(const PcmBuffer &pcm)
{
    float p = 0;
    for (float s : pcm.samples)
        p = std::max(p, std::fabs(s));
    return p;
}

TEST_F(SoundDecoderTest, EachFormatBecomesStereoAtTheOutputRateWithItsLength)
{
    const struct
    {
        std::string path;
        SoundType type;
        // The MP3 may differ more from its nominal length than the wave file, as encoding can add
        // padding.
        double seconds, tolerance;
    } cases[] = {
        {FB_SOUND_FIXTURES "/tone48k.wav", SoundType::Wave, 0.25, 0.001},
        {FB_SOUND_FIXTURES "/tone.mp3", SoundType::Mpeg, 0.3, 0.03},
        // The note rings on while it dies away, but stops long before the player's idle time.
        {file("note.mid"), SoundType::Sequencer, 0.7, 0.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const Clip clip = decoder.Decode(c.path, c.type, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->sampleRate, OutputRate);
        EXPECT_EQ(clip->channels, OutputChannels);
        EXPECT_EQ(clip->samples.size() % 2, 0u);
        // Two samples make a frame, so 0.25 s is 11025 frames or 22050 samples.
        EXPECT_NEAR(clip->samples.size() / 2.0 / OutputRate, c.seconds, c.tolerance);
        // The lower bound catches a clip of the right length that is silent.
        EXPECT_GT(peak(*clip), 0.05f);
        EXPECT_LE(peak(*clip), 1.0f);
    }
}

TEST_F(SoundDecoderTest, MonoIsHeardOnBothSides)
{
    const Clip clip = decoder.Decode(FB_SOUND_FIXTURES "/tone48k.wav", SoundType::Wave, error);
    ASSERT_TRUE(clip) << error;
    for (size_t i = 0; i < clip->samples.size(); i += 2)
        ASSERT_EQ(clip->samples[i], clip->samples[i + 1]) << "frame " << i / 2;
}

TEST_F(SoundDecoderTest, CachedUntilTheFileChanges)
{
    const std::string path = file("click.wav");
    test::WriteConstantWav(path, 8192, 441);
    const Clip first = decoder.Decode(path, SoundType::Wave, error);
    ASSERT_TRUE(first);
    // Compares the clip pointers, so equality means the cached object came back, not a second
    // decoding with equal samples.
    EXPECT_EQ(decoder.Decode(path, SoundType::Wave, error), first);

    test::WriteConstantWav(path, 4096, 441);
    // The new file is as long as the old one, so its size gives nothing away. Moving the time on
    // by 2 s makes the change visible even where file times are coarse.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
    const Clip second = decoder.Decode(path, SoundType::Wave, error);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // 4096 of 32768 is 0.125, so these are the new samples.
    EXPECT_EQ(second->samples[0], 0.125f);
}

TEST_F(SoundDecoderTest, DamagedOrMissingFilesGiveAnError)
{
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is decoded.
    std::ofstream(file("junk.wav")) << "RIFF but nothing more";
    std::ofstream(file("junk.mid")) << "MThd, then nothing";
    const struct
    {
        std::string path;
        SoundType type;
    } cases[] = {
        {file("junk.wav"), SoundType::Wave},
        {file("junk.mid"), SoundType::Sequencer},
        {file("missing.mp3"), SoundType::Mpeg},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // Otherwise a message left by the row before would satisfy the check below.
        error.clear();
        EXPECT_FALSE(decoder.Decode(c.path, c.type, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(SoundDecoderTest, MidiWithoutItsSoundFontGivesAnError)
{
    // Building the decoder with a missing font is no error yet; decoding the note reports it,
    // naming the font file.
    SoundDecoder noFont(file("missing.sf2"));
    EXPECT_FALSE(noFont.Decode(file("note.mid"), SoundType::Sequencer, error));
    EXPECT_NE(error.find("missing.sf2"), std::string::npos);
}

} // namespace
} // namespace fb
