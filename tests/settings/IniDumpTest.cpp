/*
 * Checks the text dump of a settings image: images are encoded to bytes and handed to DumpIni with
 * two string streams, then the listing, the error text and the return value are compared. A file
 * the simulator would refuse returns 1, while one cut short still returns 0 and lists what it
 * holds whole.
 */
#include "settings/IniDump.h"

#include "settings/IniCodec.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fb {
namespace {

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(IniDump, ListsEveryFieldInFileOrder)
{
    IniImage image;
    image.Options.UserPanelFile[1] = "パネル.bmp";
    image.Options.StepSoundSync = 1;
    image.Options.DigitLitColor = 0x0072D2F8;
    image.Ctrl.PanelLeft = -15;
    image.Degits[39].FillZero = 4;
    std::ostringstream out, err;
    EXPECT_EQ(DumpIni(EncodeIni(image), "a.in4", out, err), 0);
    EXPECT_EQ(err.str(), "");

    const std::vector<std::string> got = lines(out.str());
    ASSERT_EQ(got.size(), 2u + 13 + 13 + 4 + 15 + 4 + 7 + 2 + 17 + 1 + 120);
    EXPECT_EQ(got.front(), "FareDataDir=");
    EXPECT_EQ(got[13], "UserPanelFile[1]=パネル.bmp");
    EXPECT_EQ(got[17], "DigitLitColor=7525112");
    EXPECT_EQ(got[35], "StepSoundSync=1");
    EXPECT_EQ(got[56], "PanelLeft=-15");
    EXPECT_EQ(got[77], "DegitCount=40");
    EXPECT_EQ(got.back(), "DegitInfo[40].FillZero=4");
}

TEST(IniDump, RefusedFilesAreNamedWithTheFailureAndItsOffsetAndShortOnesSaidToBe)
{
    IniImage image;
    image.Ctrl.ScrollWait = 5000;
    std::ostringstream out, err;
    EXPECT_EQ(DumpIni(EncodeIni(image), "a.in4", out, err), 1);
    EXPECT_EQ(err.str(),
              "a.in4: the simulator refuses this settings file: エラー Code:380 "
              "内容:プロパティの値が不正です。(ScrollWait=5000) (at byte 144)\n");

    // A short file is no refusal: what it does not hold takes the values of a first start.
    std::ostringstream out2, err2;
    // Two zero bytes are an empty FareDataDir; 09 00 then announces nine bytes for TapeDataDir, of
    // which two follow. The length 6 is passed because the zeros would end a C string.
    EXPECT_EQ(DumpIni(std::string("\x00\x00\x09\x00"
                                  "ab",
                                  6),
                      "notes.txt", out2, err2),
              0);
    EXPECT_EQ(out2.str(), "FareDataDir=\n");
    EXPECT_EQ(err2.str(),
              "notes.txt ends at byte 6, before the whole of TapeDataDir: the "
              "simulator gives it and the fields after it their values of a first "
              "start\n");
}

} // namespace
} // namespace fb
