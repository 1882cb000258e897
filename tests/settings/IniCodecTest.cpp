/*
 * Pins the binary layout of the settings file: EncodeIni turns an IniImage into bytes, and
 * DecodeIni turns bytes back into an image plus a list of the fields found and their offsets. The
 * file has no fixed length, since each text is stored with its byte count and pushes back what
 * follows. The offsets written as plain numbers here hold only while the texts before them are
 * empty, as in startUpDefaults(). DecodeIni can also be given an image whose values stand in for
 * fields a short file does not hold.
 */
#include "settings/IniCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace fb {
namespace {

// Builds expected bytes by hand, independently of the codec's own layout walk.
struct Bytes
{
    std::string out;
    // Low byte first. The cast gives negative numbers their two's complement form, so -1 becomes
    // FF FF.
    Bytes &i16(int v)
    {
        const auto u = static_cast<uint16_t>(v);
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
        return *this;
    }
    // Only the low 32 bits are written, again from the low byte up.
    Bytes &i32(int64_t v)
    {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
    // The count is in bytes, not characters, and no terminator follows, so an empty text takes two
    // bytes.
    Bytes &text(const std::string &cp932)
    {
        i16(static_cast<int>(cp932.size()));
        out += cp932;
        return *this;
    }
    // A choice is stored as one 16-bit flag per button: -1 for the selected one, 0 for the others.
    Bytes &flags(std::initializer_list<int> f)
    {
        for (int v : f)
            i16(v);
        return *this;
    }
};

// Only the fields whose start value is set apart here are assigned; the rest keep what IniImage
// itself starts with.
IniImage startUpDefaults()
{
    IniImage image;
    image.Options.AutoTicketNumbers = 1;
    image.Options.TicketNumberColor = {0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF};
    return image;
}

TEST(IniCodec, DefaultsGiveTheFixedImage)
{
    Bytes b;
    b.text("").text(""); // 1 folders
    b.i16(1).i32(0xFFFFFF).i32(0xC0FFC0).i32(0x80C0FF); // 2.1, 2.2
    b.i16(0).i16(0); // style, zero pad
    b.flags({-1, 0}).flags({-1, 0}).flags({-1, 0}).flags({-1, 0});
    b.text("").text("").text("");
    const size_t block3 = b.out.size();
    b.i32(0x808080).i32(0x969696).i32(0x72D2F8);
    b.i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0);
    const size_t block4 = b.out.size();
    b.i32(0x808080).i32(0xFFFF).i16(-1).i16(0);
    const size_t block5 = b.out.size();
    // The second pair is StepSoundSync at its start value 0, whose flag belongs to the second
    // button, hence the reversed order.
    b.text("").text("").flags({-1, 0}).flags({0, -1}).text("").i16(0);
    b.text("").text("").text("").flags({-1, 0}).flags({-1, 0});
    b.text("").text("").text("").text("");
    const size_t block6 = b.out.size();
    b.i16(0).text("").flags({-1, 0, 0}).text("");
    const size_t block7 = b.out.size();
    b.i16(0).i32(1).i32(0).i16(0).i16(0).i32(0).i32(0);
    const size_t block8 = b.out.size();
    b.i32(0).i32(0);
    const size_t block9 = b.out.size();
    for (int i = 0; i < 17; ++i)
        b.i32(0);
    const size_t block10 = b.out.size();
    // Forty digits of three 16-bit fields each, 240 bytes behind the count, run from 238 to the
    // end at 478.
    b.i16(40);
    for (int i = 0; i < 120; ++i)
        b.i16(0);

    EXPECT_EQ(block4 - block3, 32u);
    EXPECT_EQ(block5 - block4, 12u);
    EXPECT_EQ(block8 - block7, 22u);
    EXPECT_EQ(block10 - block9, 68u);
    // The blocks add up as 44 + 32 + 12 + 38 + 12 + 22 + 8 + 68 + 242 = 478.
    ASSERT_EQ(b.out.size(), 478u);
    EXPECT_EQ(block6, 126u);
    EXPECT_EQ(block7, 138u);

    const std::string encoded = EncodeIni(startUpDefaults());
    EXPECT_EQ(encoded, b.out);

    const IniDecodeResult decoded = DecodeIni(encoded);
    ASSERT_FALSE(decoded.Short);
    // The field names count digits from 1 although the array counts from 0: DegitInfo[40] is
    // Degits[39], and its last value lies at 238 + 39 * 6 + 4 = 476. SelectSound and CustColors
    // count from 0.
    const struct
    {
        const char *name;
        size_t offset;
    } starts[] = {{"AutoTicketNumbers", 4},       {"DigitBackColor", block3},
                  {"ChimeiBackColor", block4},    {"SelectSound[0]", block5},
                  {"UseTicketPreview", block6},   {"HiddenEntryPanel", block7},
                  {"BoardLeft", block8},          {"CustColors[0]", block9},
                  {"DegitCount", block10},        {"DegitInfo[1].Shift", block10 + 2},
                  {"DegitInfo[40].FillZero", 476}};
    for (const auto &s : starts) {
        SCOPED_TRACE(s.name);
        const IniField *field = FindIniField(decoded.Fields, s.name);
        // Must stop the test on a missing name, because the pointer is used on the next line.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->Offset, s.offset);
    }
}

TEST(IniCodec, TextsAreCountedShiftJis)
{
    IniImage image = startUpDefaults();
    image.Options.FareDataDir = "運賃";
    image.Options.TicketFixedDate = "2026/12/20";
    const std::string encoded = EncodeIni(image);
    // The two characters take 4 bytes and the date 10; their counts are already part of the 478.
    EXPECT_EQ(encoded.size(), 478u + 4 + 10);
    // The length is given because the count's high byte is zero and would end a plain literal.
    EXPECT_EQ(encoded.substr(0, 6), std::string("\x04\x00\x89\x5E\x92\xC0", 6));

    image.Options.FareDataDir.clear();
    EXPECT_EQ(EncodeIni(image).size(), 488u);

    image.Options.TapeDataDir = "駅\xF0\x9F\x9A\x8F"; // a bus-stop emoji has no Shift-JIS form
    // The emoji is four bytes in UTF-8 but comes back as a single question mark, so the original
    // text cannot be recovered.
    EXPECT_EQ(DecodeIni(EncodeIni(image)).Image.Options.TapeDataDir, "駅?");
}

TEST(IniCodec, ChoiceFlagsFollowTheButtons)
{
    // Where each choice's flags lie, and which value each button stands for.
    const struct
    {
        const char *name;
        int16_t Settings::*field;
        size_t offset;
        int16_t value;
        int flags[3];
        int buttons;
    } cases[] = {
        {"PanelAssignMode individual", &Settings::PanelAssignMode, 22, 1, {0, -1}, 2},
        {"StepSoundByColumn by column", &Settings::StepSoundByColumn, 92, 1, {0, -1}, 2},
        {"StepSoundSync synchronous", &Settings::StepSoundSync, 96, 1, {-1, 0}, 2},
        {"StepSoundSync asynchronous", &Settings::StepSoundSync, 96, 0, {0, -1}, 2},
        {"StepSoundSync none", &Settings::StepSoundSync, 96, -1, {0, 0}, 2},
        {"PreBroadcastSync asynchronous", &Settings::PreBroadcastSync, 114, 0, {0, -1}, 2},
        {"TicketDateMode fixed", &Settings::TicketDateMode, 130, 2, {0, 0, -1}, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        IniImage image = startUpDefaults();
        image.Options.*c.field = c.value;
        const std::string encoded = EncodeIni(image);
        Bytes expected;
        // Two-button rows leave the third array element unused, so only the stated number of flags
        // is compared.
        for (int i = 0; i < c.buttons; ++i)
            expected.i16(c.flags[i]);
        EXPECT_EQ(encoded.substr(c.offset, expected.out.size()), expected.out);
        EXPECT_EQ(DecodeIni(encoded).Image.Options.*c.field, c.value);
    }

    IniImage image = startUpDefaults();
    image.Options.PanelSource[1] = 1;
    const std::string encoded = EncodeIni(image);
    // PanelSource is an array and does not fit the table above. Its second pair starts at 30,
    // behind PanelAssignMode at 22 and PanelSource[0] at 26.
    EXPECT_EQ(encoded.substr(30, 4), Bytes().flags({0, -1}).out);
}

TEST(IniCodec, StoredFlagsDecideTheChoice)
{
    const struct
    {
        int first, second;
        int16_t expected;
    } cases[] = {
        {-1, -1, 0}, // the button stored last wins
        {0, 0, -1}, // no button selected
        {1, 0, 1}, // any non-zero flag selects
        {0, 7, 0},
    };
    const std::string base = EncodeIni(startUpDefaults());
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "," + std::to_string(c.second));
        std::string bytes = base;
        // Four bytes replace four, so every later field stays where it was.
        bytes.replace(96, 4, Bytes().flags({c.first, c.second}).out); // StepSoundSync
        EXPECT_EQ(DecodeIni(bytes).Image.Options.StepSoundSync, c.expected);
    }
}

// A file cut short is read as far as it holds whole fields; the field the end cuts through and
// all after it keep the values given for them, so no range check meets a zero that was never
// stored.
TEST(IniCodec, AShortFileKeepsTheValuesGivenForWhatItDoesNotHoldWhole)
{
    IniImage image = startUpDefaults();
    image.Options.FareDataDir = "abc";
    image.Options.TicketNumberStyle = 3;
    image.Options.SelectSound[3] = "chime.wav";
    image.Ctrl.ScrollSpeed = 500;
    image.Ctrl.ScrollWait = 2500;
    image.Degits[39].FillZero = 2;
    const std::string full = EncodeIni(image);

    // These values differ from the stored ones in the fields checked below, so each result shows
    // whether it came from the file or from here.
    IniImage missing = startUpDefaults();
    missing.Options.TapeDataDir = "/kept";
    missing.Options.AutoTicketNumbers = 1;
    missing.Options.TicketNumberColor[0] = 0x00123456;
    missing.Options.PanelAssignMode = 1;
    missing.Options.SelectSound[3] = "/kept.wav";
    missing.Ctrl.ScrollSpeed = 1;
    missing.Ctrl.ScrollWait = 7;
    // "abc" adds 3 bytes and "chime.wav" 9, which moves the block from 138 to 150.
    const size_t block7 = 138 + 3 + 9; // behind the two texts set
    struct Case
    {
        size_t length;
        std::string firstMissing;
    };
    const Case cases[] = {
        {0, "FareDataDir"},
        {1, "FareDataDir"}, // half a count
        {4, "FareDataDir"}, // a text cut by the end
        {5, "TapeDataDir"}, // a whole text, then nothing
        {10, "TicketNumberColor[0]"}, // one byte into a colour
        {block7 + 7, "ScrollWait"}, // inside block 7, after ScrollSpeed
        {full.size() - 1, "DegitInfo[40].FillZero"},
    };
    // The thresholds are the ends of fields: FareDataDir ends at 2 + 3 = 5, the empty TapeDataDir
    // at 7, AutoTicketNumbers at 9 and the first colour at 13. In block 7, ScrollSpeed ends at 6
    // and ScrollWait at 10.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        const IniDecodeResult r = DecodeIni(full.substr(0, c.length), missing);
        EXPECT_TRUE(r.Short);
        EXPECT_EQ(r.FirstMissing, c.firstMissing);
        const bool hasFareDir = c.length >= 5;
        EXPECT_EQ(r.Image.Options.FareDataDir, hasFareDir ? "abc" : "");
        EXPECT_EQ(r.Image.Options.TapeDataDir, c.length >= 7 ? "" : "/kept");
        EXPECT_EQ(r.Image.Options.TicketNumberColor[0], c.length >= 13 ? 0x00FFFFFFu : 0x00123456u);
        EXPECT_EQ(r.Image.Options.SelectSound[3], c.length > block7 ? "chime.wav" : "/kept.wav");
        EXPECT_EQ(r.Image.Ctrl.ScrollSpeed, c.length > block7 ? 500 : 1);
        EXPECT_EQ(r.Image.Ctrl.ScrollWait, c.length >= block7 + 10 ? 2500 : 7);
        // Even the longest cut loses the last byte of this field, so the stored 2 never shows.
        EXPECT_EQ(r.Image.Degits[39].FillZero, 0);
    }
    EXPECT_FALSE(DecodeIni(full, missing).Short);
    EXPECT_EQ(DecodeIni(full, missing).Image.Degits[39].FillZero, 2);

    // A text whose count reaches past the end is cut by it, however large the count.
    const IniDecodeResult huge = DecodeIni(std::string("\xFF\xFF"
                                                       "ab",
                                                       4),
                                           missing);
    // The literal above is in two pieces because "ab" would otherwise be read as more digits of
    // the hex escape.
    EXPECT_TRUE(huge.Short);
    EXPECT_EQ(huge.FirstMissing, "FareDataDir");
    EXPECT_EQ(huge.Image.Options.TapeDataDir, "/kept");
    // A field that is cut is not listed, and here that is the very first one.
    EXPECT_TRUE(huge.Fields.empty());
}

TEST(IniCodec, StoredDigitCountIsIgnored)
{
    IniImage image = startUpDefaults();
    image.Degits[39] = {1, 2, 3};
    std::string bytes = EncodeIni(image);
    // 236 is where the digit count lies. If it limited the reading, the values of digit 40 would
    // be lost.
    bytes.replace(236, 2, Bytes().i16(3).out);
    const IniDecodeResult r = DecodeIni(bytes);
    ASSERT_FALSE(r.Short);
    EXPECT_EQ(r.Image.DegitCount, 3);
    EXPECT_EQ(r.Image.Degits[39].Shift, 1);
    EXPECT_EQ(r.Image.Degits[39].ZeroMode, 2);
    EXPECT_EQ(r.Image.Degits[39].FillZero, 3);
    // Saving writes 40 again whatever the image held.
    EXPECT_EQ(EncodeIni(r.Image).substr(236, 2), Bytes().i16(40).out);
}

} // namespace
} // namespace fb
