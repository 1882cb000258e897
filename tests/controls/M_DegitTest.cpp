/*
 * Drives the widget through its setters and reads back the stored properties, the pixel size and
 * the shown text. These are separate: the size follows Keta and DegitSize at once, while the shown
 * text is made at a drawing and keeps its old form until a value or colour is set. The widgets are
 * never shown and no event loop runs, but a QApplication must exist before they are built.
 */
#include "controls/M_Degit.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(M_Degit, NewInstanceHasTheDefaultsAndFourPositions)
{
    M_Degit degit;
    EXPECT_EQ(degit.BaseForeColor(), 9868950u);
    EXPECT_EQ(degit.DegitForeColor(), 7525112u);
    EXPECT_EQ(degit.BackColor(), 8421504u);
    EXPECT_EQ(degit.FillZero(), 0);
    EXPECT_EQ(degit.ZeroMode(), 0);
    EXPECT_EQ(degit.Shift(), 0);
    EXPECT_EQ(degit.Keta(), 4);
    EXPECT_EQ(degit.DegitSize(), 0);
    EXPECT_EQ(degit.DegitStyle(), 0);
    EXPECT_EQ(degit.Value(), DegitValue(int16_t(0)));
    EXPECT_TRUE(degit.UserSet());
    EXPECT_EQ(degit.size(), QSize(52, 20));
    EXPECT_EQ(degit.sizeHint(), QSize(52, 20));
}

// A Keta outside 1 to 15 falls back to 4 and a size outside 0 to 3 falls back to 0, not to the
// nearest limit. The width is Keta times the cell width of the size, which is 13, 17, 19 or 11
// pixels: 15 positions at size 0 give 195.
TEST(M_Degit, KetaAndSizeAreLimitedAndResize)
{
    struct Case
    {
        int16_t keta, size;
        int16_t storedKeta, storedSize;
        QSize pixels;
    };
    const Case cases[] = {
        {0, 0, 4, 0, {52, 20}},    {-3, 0, 4, 0, {52, 20}}, {16, 0, 4, 0, {52, 20}},
        {15, 0, 15, 0, {195, 20}}, {1, 1, 1, 1, {17, 26}},  {2, 2, 2, 2, {38, 29}},
        {3, 3, 3, 3, {33, 15}},    {5, 4, 5, 0, {65, 20}},  {5, -1, 5, 0, {65, 20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.keta) + " / " + std::to_string(c.size));
        M_Degit degit;
        // Starting from size 3 shows that a bad size is really replaced by 0; on a fresh widget,
        // ignoring it would look the same.
        degit.SetDegitSize(3);
        degit.SetKeta(c.keta);
        degit.SetDegitSize(c.size);
        EXPECT_EQ(degit.Keta(), c.storedKeta);
        EXPECT_EQ(degit.DegitSize(), c.storedSize);
        EXPECT_EQ(degit.size(), c.pixels);
        EXPECT_EQ(degit.sizeHint(), c.pixels);
    }
}

// The limits for shift and fill depend on Keta: with the default 4, a shift stops at 3 and a fill
// at 4. A mode above 3 becomes 0 instead of 3. A negative shift becomes 0, but -1 is kept as it is
// for fill and mode.
TEST(M_Degit, ShiftFillZeroAndZeroModeAreLimited)
{
    M_Degit degit;
    const std::pair<int16_t, int16_t> shifts[] = {{7, 3}, {-2, 0}, {2, 2}};
    for (auto [given, stored] : shifts) {
        degit.SetShift(given);
        EXPECT_EQ(degit.Shift(), stored) << given;
    }
    const std::pair<int16_t, int16_t> fills[] = {{9, 4}, {3, 3}, {-1, -1}};
    for (auto [given, stored] : fills) {
        degit.SetFillZero(given);
        EXPECT_EQ(degit.FillZero(), stored) << given;
    }
    const std::pair<int16_t, int16_t> modes[] = {{4, 0}, {3, 3}, {100, 0}, {-1, -1}};
    for (auto [given, stored] : modes) {
        degit.SetZeroMode(given);
        EXPECT_EQ(degit.ZeroMode(), stored) << given;
    }
    // A smaller Keta does not limit what is stored already.
    degit.SetShift(3);
    degit.SetKeta(2);
    EXPECT_EQ(degit.Shift(), 3);
}

TEST(M_Degit, ValueReadsBackAsSetWhileTheShownTextIsTransformed)
{
    M_Degit degit;
    const DegitValue values[]
        = {int16_t(12345), 9.5, std::string(" "), std::string(""), std::string("A12")};
    for (const DegitValue &v : values) {
        degit.SetValue(v);
        // The comparison covers the type held as well as the content, so a number handed back as
        // text would fail.
        EXPECT_EQ(degit.Value(), v);
    }
    degit.SetValue(int16_t(12345));
    EXPECT_EQ(degit.shownText(), "2345");
}

TEST(M_Degit, RuleSettersTakeEffectAtTheNextDrawing)
{
    M_Degit degit;
    degit.SetValue(int16_t(0));
    EXPECT_EQ(degit.shownText(), "");
    degit.SetZeroMode(1);
    degit.SetFillZero(2);
    degit.SetShift(1);
    EXPECT_EQ(degit.shownText(), "");
    // Setting the colour it already has is enough to draw again. The stored 0 then passes through
    // all three new rules: mode 1 gives "0", fill 2 gives "00" and shift 1 gives "00 ".
    degit.SetBaseForeColor(degit.BaseForeColor());
    EXPECT_EQ(degit.shownText(), "00 ");
}

TEST(M_Degit, ResetDegitLightsOrBlanksAndKeepsTheRules)
{
    M_Degit degit;
    degit.SetKeta(5);
    degit.SetShift(2);
    degit.SetZeroMode(3);
    degit.SetFillZero(4);
    degit.SetValue(int16_t(7));
    // The eights replace the value, so the 7 is gone afterwards. The shift of 2 must be out of
    // force during this drawing, or the text would be "888  ", yet it has to read back as 2 later.
    degit.ResetDegit(true);
    EXPECT_EQ(degit.shownText(), "88888");
    EXPECT_EQ(degit.Value(), DegitValue(std::string("88888")));
    EXPECT_EQ(degit.Shift(), 2);
    EXPECT_EQ(degit.ZeroMode(), 3);
    EXPECT_EQ(degit.FillZero(), 4);
    degit.ResetDegit(false);
    // Mode 3 would show an empty text as 0; no rule is in force while blanking.
    EXPECT_EQ(degit.shownText(), "");
    EXPECT_EQ(degit.Value(), DegitValue(std::string()));
    EXPECT_EQ(degit.ZeroMode(), 3);
}

TEST(M_Degit, ShowSetDlgStoresWhatTheDialogGivesAndRedraws)
{
    M_Degit degit;
    degit.SetKeta(6);
    degit.SetZeroMode(2);
    degit.SetShift(1);
    degit.SetFillZero(3);
    degit.SetValue(int16_t(0));
    QWidget *owner = nullptr;
    int16_t seen[4] = {};
    // The dialog gets Keta by value and the three rules through pointers, which hold the current
    // settings on entry and the new ones on return.
    degit.SetSettingsDialog([&](QWidget *o, int16_t keta, int16_t *z, int16_t *s, int16_t *f) {
        owner = o;
        seen[0] = keta;
        seen[1] = *z;
        seen[2] = *s;
        seen[3] = *f;
        *z = 1;
        *s = 9; // beyond the limit: stored as given
        *f = 2;
        return 7;
    });
    EXPECT_EQ(degit.ShowSetDlg(), 7);
    EXPECT_EQ(owner, &degit);
    EXPECT_EQ(seen[0], 6);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[2], 1);
    EXPECT_EQ(seen[3], 3);
    EXPECT_EQ(degit.ZeroMode(), 1);
    EXPECT_EQ(degit.Shift(), 9);
    EXPECT_EQ(degit.FillZero(), 2);
    // The 0 shows as "0" in mode 1 and is filled to "00". Nine spaces follow, and the last six
    // characters are all spaces. This also shows that ShowSetDlg draws by itself, with no setter
    // called after it.
    EXPECT_EQ(degit.shownText(), std::string(6, ' '));

    // A cancelled dialog leaves its variables alone, so the values stay.
    degit.SetSettingsDialog([](QWidget *, int16_t, int16_t *, int16_t *, int16_t *) { return 0; });
    EXPECT_EQ(degit.ShowSetDlg(), 0);
    EXPECT_EQ(degit.ZeroMode(), 1);
    EXPECT_EQ(degit.Shift(), 9);
}

TEST(M_Degit, DoubleClickRaisesDblClick)
{
    M_Degit degit;
    // The signal has to come through with UserSet off too.
    degit.SetUserSet(false);
    int raised = 0;
    QObject::connect(&degit, &M_Degit::DblClick, [&] { ++raised; });
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, degit.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the counter can be checked right away.
    QApplication::sendEvent(&degit, &press);
    EXPECT_EQ(raised, 0);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, degit.mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&degit, &dbl);
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace fb
