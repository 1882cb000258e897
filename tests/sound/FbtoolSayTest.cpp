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

// Without --wav the reading alone (the program's own, as espeak-ng is given it); --lines reads a
// file (or standard input) a line at a time in one run; the route's city and the readings
// file's own "# city:" lines read its towns.
TEST(FbtoolSay, ReadingsOfTextsAndOfLines)
{
    test::TempDir dir;
    ASSERT_EQ(test::RunFbtool(FBTOOL_PATH, dir, "say '次は、東町です。' --engine espeak"), 0);
    EXPECT_EQ(test::Slurp(dir.file("out.txt")), "ツギワ、ヒガシマチデス。\n");
    ASSERT_EQ(
        test::RunFbtool(FBTOOL_PATH, dir, "say '次は、東町です。' --engine espeak --city 今金町"),
        0);
    EXPECT_EQ(test::Slurp(dir.file("out.txt")), "ツギワ、アズマチョウデス。\n");

    std::ofstream(dir.file("names.txt"), std::ios::binary) << "東町\r\n旭ヶ丘\n\n母恋・御崎町\n";
    std::ofstream(dir.file("readings.csv"), std::ios::binary)
        << "# city: 室蘭市\n御崎町,おんざきちょう\n";
    const std::string lines = "say --lines '" + dir.file("names.txt") + "' --readings '"
        + dir.file("readings.csv") + "'";
    ASSERT_EQ(test::RunFbtool(FBTOOL_PATH, dir, lines), 0) << test::Slurp(dir.file("err.txt"));
    EXPECT_EQ(test::Slurp(dir.file("out.txt")),
              "ヒガシマチ\nアサヒガオカ\n\nハハコイ、オンザキチョウ\n");
    ASSERT_EQ(test::RunFbtool(FBTOOL_PATH, dir,
                              "say --lines - --city 無い市 < '" + dir.file("names.txt") + "'"),
              0);
    EXPECT_EQ(test::Slurp(dir.file("out.txt")).substr(0, 16), "ヒガシマチ\n");
    EXPECT_EQ(test::Slurp(dir.file("err.txt")), "fbtool say: the town list holds no city 無い市\n");

    EXPECT_EQ(test::RunFbtool(FBTOOL_PATH, dir, "say --lines - x"), 2);
    EXPECT_EQ(test::RunFbtool(FBTOOL_PATH, dir, "say --lines - --wav '" + dir.file("x.wav") + "'"),
              2);
    EXPECT_EQ(test::RunFbtool(FBTOOL_PATH, dir, "say --lines '" + dir.file("none.txt") + "'"), 1);
}

// Open JTalk speaks by default and prints its own reading, as it is heard (its pronunciation
// セーブツ, where the program's reading is spelled セイブツ); --engine and --voice choose for one
// run over the options file.
TEST(FbtoolSay, TheEngineAndVoiceOfOneRun)
{
    test::TempDir dir;
    std::ofstream(dir.file("jtalk.options.ini")) << "[speech]\nengine=openjtalk\n";
    const std::string say = "say '生物' --wav '" + dir.file("out.wav") + "' --settings '"
        + dir.file("jtalk.in4") + "'";
    const struct
    {
        std::string options;
        int status;
        const char *printed;
        const char *error;
    } cases[] = {
        {"", 0, "セーブツ\n", ""},
        {"--engine espeak", 0, "セイブツ\n", ""},
        {"--engine festival", 2, "", "--engine must be openjtalk or espeak"},
        {"--voice '" + dir.file("none.htsvoice") + "'", 1, "",
         "none.htsvoice: the voice cannot be read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options);
        EXPECT_EQ(test::RunFbtool(FBTOOL_PATH, dir, say + " " + c.options), c.status);
        EXPECT_EQ(test::Slurp(dir.file("out.txt")), c.printed);
        EXPECT_NE(test::Slurp(dir.file("err.txt")).find(c.error), std::string::npos)
            << test::Slurp(dir.file("err.txt"));
    }
}

} // namespace
} // namespace fb
