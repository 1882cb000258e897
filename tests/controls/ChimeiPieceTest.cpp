/*
 * Checks, without painting, how one cell's text is to be drawn. ChimeiPiece decides the character,
 * its offset and whether it is turned; ChimeiFont turns the first character into a signed
 * Shift-JIS code and picks Gothic or Mincho from that code and the font mode. Tables cover typical
 * characters, and the last test feeds codes straight into faceFor to pin the edges of its ranges.
 */
#include "controls/ChimeiPiece.h"
#include "controls/ChimeiFont.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(ChimeiPiece, SubstitutionOffsetAndTurn)
{
    struct Case
    {
        const char *piece;
        int16_t fontMode;
        const char *drawn;
        int32_t ox, oy;
        bool turned;
    };
    // The long vowel mark is replaced, not turned. 申 and 山 move by 1 in modes 0 and 2, where kanji
    // are Gothic, and stay put in the Mincho modes. A lone half-width character moves by 4, while
    // a pair fills the cell.
    const Case cases[] = {
        {"ー", 0, "丨", 0, 0, false},    {"申", 0, "申", 1, 0, false},
        {"山", 2, "山", 1, 0, false},    {"山", 1, "山", 0, 0, false},
        {"申", 3, "申", 0, 0, false},    {"申", 4, "申", 0, 0, false},
        {"。", 0, "。", 10, -10, false}, {"、", 1, "、", 10, -10, false},
        {"駅", 0, "駅", 0, 0, false},    {"AB", 0, "AB", 0, 0, false},
        {"-", 0, "-", 4, 0, false}, // only the full-width marks are turned
        {"(", 0, "(", 4, 0, false}, // a lone half-width character is centred
        {"3", 0, "3", 4, 0, false},      {"ｽ", 0, "ｽ", 4, 0, false},
        {"ﾊﾞ", 0, "ﾊﾞ", 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.piece << " font mode " << c.fontMode);
        const ChimeiPiece piece = ChimeiPiece::forPiece(c.piece, c.fontMode);
        EXPECT_EQ(piece.drawn, c.drawn);
        EXPECT_EQ(piece.offsetX, c.ox);
        EXPECT_EQ(piece.offsetY, c.oy);
        EXPECT_EQ(piece.turned, c.turned);
    }
}

TEST(ChimeiPiece, TurnedMarks)
{
    const char *const turned[]
        = {"（", "）", "『", "』", "〔", "〕", "「", "」", "［", "］", "＜", "＞", "｛",
           "｝", "〈", "〉", "《", "》", "【", "】", "～", "＝", "→",  "←",  "⇒",  "⇔"};
    for (const char *mark : turned) {
        SCOPED_TRACE(mark);
        const ChimeiPiece piece = ChimeiPiece::forPiece(mark, 0);
        EXPECT_TRUE(piece.turned);
        // A turned mark keeps its own character; only the flag tells the drawing code to rotate
        // it.
        EXPECT_EQ(piece.drawn, mark);
        EXPECT_EQ(piece.offsetX, 0);
    }
}

TEST(ChimeiFont, SignedShiftJisCode)
{
    // The code is a signed 16-bit value, so 0x8ABF (35519) becomes -30017. Further characters in
    // the piece are ignored.
    EXPECT_EQ(ChimeiFont::shiftJisCode("漢"), static_cast<int16_t>(0x8ABF - 0x10000));
    EXPECT_EQ(ChimeiFont::shiftJisCode("漢字"), static_cast<int16_t>(0x8ABF - 0x10000));
    EXPECT_EQ(ChimeiFont::shiftJisCode("AB"), 65);
    EXPECT_EQ(ChimeiFont::shiftJisCode("ｱ"), 0xB1); // a single byte above 127 stays positive
    EXPECT_EQ(ChimeiFont::shiftJisCode(""), 0);
}

TEST(ChimeiFont, FaceByModeAndCode)
{
    using Face = ChimeiFont::Face;
    const Face G = Face::Gothic;
    const Face M = Face::Mincho;
    struct Case
    {
        int16_t fontMode;
        const char *piece;
        Face face;
    };
    // Mode 2 keeps kanji and half-width characters Gothic, mode 3 sets both in Mincho, and mode 4
    // keeps only full-width letters and digits Gothic. Modes 5 and -1 fall back to Gothic.
    const Case cases[] = {
        {0, "あ", G}, {0, "漢", G}, {1, "A", M},  {1, "漢", M}, {2, "漢", G},  {2, "丨", G},
        {2, "A", G},  {2, "ｱ", G},  {2, "あ", M}, {2, "Ａ", M}, {2, "（", M},  {3, "漢", M},
        {3, "A", M},  {3, "あ", G}, {4, "Ａ", G}, {4, "０", G}, {4, "ｚ", G},  {4, "A", M},
        {4, "1", M},  {4, "漢", M}, {4, "あ", M}, {5, "あ", G}, {-1, "漢", G},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.piece << " font mode " << c.fontMode);
        EXPECT_EQ(ChimeiFont::faceForPiece(c.fontMode, c.piece), c.face);
    }
}

TEST(ChimeiFont, CodeBoundaries)
{
    // Brings a two-byte code into the signed form that faceFor expects; the order of the codes is
    // kept.
    auto code = [](int32_t sjis) { return static_cast<int16_t>(sjis - 0x10000); };
    using Face = ChimeiFont::Face;
    // Kanji begin at 0x889F, so the code just before it is still Mincho in mode 2.
    EXPECT_EQ(ChimeiFont::faceFor(2, code(0x889E)), Face::Mincho);
    EXPECT_EQ(ChimeiFont::faceFor(2, code(0x889F)), Face::Gothic);
    EXPECT_EQ(ChimeiFont::faceFor(2, code(0xEAA4)), Face::Gothic);
    // Full-width digits begin at 0x824F and small letters end at 0x829A. Both ends belong to the
    // Gothic range; their outer neighbours do not.
    EXPECT_EQ(ChimeiFont::faceFor(4, code(0x824E)), Face::Mincho);
    EXPECT_EQ(ChimeiFont::faceFor(4, code(0x824F)), Face::Gothic);
    EXPECT_EQ(ChimeiFont::faceFor(4, code(0x829A)), Face::Gothic);
    EXPECT_EQ(ChimeiFont::faceFor(4, code(0x829B)), Face::Mincho);
}

} // namespace
} // namespace fb
