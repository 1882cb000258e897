// Each case runs in a process of its own (as ctest runs them): a library, once opened, stays.
#include "sound/EspeakNgLibrary.h"
#include "sound/JapaneseSpeech.h"
#include "sound/MecabLibrary.h"
#include "sound/SndFileLibrary.h"
#include "sound/SoundDecoder.h"
#include "support/RecordingSpeechLine.h"

#include <gtest/gtest.h>

namespace {

// Passed to each library's Use function in place of a real file name. The error text is then
// searched for it, so a message that leaves out the file tried fails the test.
constexpr const char *Missing = "libfb-not-installed.so.9";

// Open JTalk left out as well: it would speak without espeak-ng.
void expectSpeechUnavailable(const std::string &library)
{
    fb::test::RecordingSpeechLine line;
    std::string error;
    fb::JapaneseSpeech::Options options;
    options.openJTalk.program = "/nonexistent/open_jtalk";
    EXPECT_EQ(fb::JapaneseSpeech::create(line, error, options), nullptr);
    // Two separate searches: the first ties the failure to the library under test, the second
    // needs the name of the file that was tried.
    EXPECT_NE(error.find(library + " could not be loaded"), std::string::npos) << error;
    EXPECT_NE(error.find(Missing), std::string::npos) << error;
}

TEST(MissingLibrary, WithoutEspeakNgSpeechIsUnavailable)
{
    // The name has to be set before the library is first used. A refusal ends the case here, since
    // the checks below would then prove nothing about a missing file.
    ASSERT_TRUE(fb::UseEspeakNgFile(Missing)) << "run this case alone";
    expectSpeechUnavailable("espeak-ng");
}

TEST(MissingLibrary, WithoutMecabSpeechIsUnavailable)
{
    ASSERT_TRUE(fb::UseMecabFile(Missing)) << "run this case alone";
    expectSpeechUnavailable("MeCab");
}

TEST(MissingLibrary, WithoutLibsndfileASoundFileFailsWithTheReason)
{
    ASSERT_TRUE(fb::UseSndFileFile(Missing)) << "run this case alone";
    fb::SoundDecoder decoder;
    std::string error;
    EXPECT_FALSE(decoder.Decode(FB_SOUND_FIXTURES "/tone48k.wav", fb::SoundType::Wave, error));
    EXPECT_NE(error.find("sound file library could not be loaded"), std::string::npos) << error;
    EXPECT_NE(error.find(Missing), std::string::npos) << error;
}

} // namespace
