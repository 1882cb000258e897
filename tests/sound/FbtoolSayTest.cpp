// fbtool say takes the voice of the options file beside the settings it is given.
#include "support/FbtoolRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace fb {
namespace {

bool silent(const std::string &wav)
{
    return wav.size() > 44
        && std::all_of(wav.begin() + 44, wav.end(), [](char c) { return c == 0; });
}

TEST(FbtoolSay, TheOptionsBesideTheSettingsChooseTheVoice)
{
    test::TempDir dir;
    std::ofstream(dir.file("quiet.options.ini")) << "[speech]\nvolume=0\nspeed=fast\n";
    const std::string say
        = "say '次は、駅前です。' --wav '" + dir.file("out.wav") + "' --settings ";

    ASSERT_EQ(test::RunFbtool(FBTOOL_PATH, dir, say + "'" + dir.file("quiet.in4") + "'"), 0)
        << test::Slurp(dir.file("err.txt"));
    EXPECT_TRUE(silent(test::Slurp(dir.file("out.wav"))));
    EXPECT_NE(test::Slurp(dir.file("err.txt"))
                  .find(dir.file("quiet.options.ini") + ":3: speech/speed: \"fast\""),
              std::string::npos)
        << test::Slurp(dir.file("err.txt"));

    ASSERT_EQ(test::RunFbtool(FBTOOL_PATH, dir, say + "'" + dir.file("none.in4") + "'"), 0);
    EXPECT_FALSE(silent(test::Slurp(dir.file("out.wav"))));
    EXPECT_EQ(test::Slurp(dir.file("err.txt")), "");

    ASSERT_EQ(test::RunFbtool(FBTOOL_PATH, dir, "say '駅前' --wav /dev/null"), 0)
        << test::Slurp(dir.file("err.txt"));
}

} // namespace
} // namespace fb
