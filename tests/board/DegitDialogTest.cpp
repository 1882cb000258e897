#include "board/Form1.h"
#include "controls/M_Degit.h"
#include "panel/frmCtl.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace fb {
namespace {

// A started board whose fare digits show 10, 20, ... 400.
class DegitDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each digit gets a different value, so a value copied along with the clicked digit's
        // rules would show.
        for (int n = 1; n <= 40; ++n)
            digit(n)->SetValue(int16_t(n * 10));
    }
    M_Degit *digit(int n) { return s->Board().Degit[size_t(n)]; }

    // Installs a dialog on digit n that writes the given rules and answers result.
    void answer(int n, int32_t result, int16_t zeroMode, int16_t shift, int16_t fillZero)
    {
        // The rules are captured by value because answer() has returned by the time the dialog
        // runs; the counter and the flag are reached through the fixture.
        digit(n)->SetSettingsDialog([=](QWidget *, int16_t, int16_t *z, int16_t *sh, int16_t *f) {
            ++calls;
            panelEnabledInDialog = s->Panel().isEnabled();
            *z = zeroMode;
            *sh = shift;
            *f = fillZero;
            return result;
        });
    }
    void doubleClick(int n)
    {
        const QPointF at(5, 5);
        QMouseEvent event(QEvent::MouseButtonDblClick, at, digit(n)->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once, so the dialog has already answered when this helper returns.
        QApplication::sendEvent(digit(n), &event);
    }

    test::TestSession s;
    int calls = 0;
    // Starts true, so a test expecting false also fails when the dialog never ran.
    bool panelEnabledInDialog = true;
};

TEST_F(DegitDialog, ConfirmGivesEveryFareDigitTheClickedRulesAndKeepsValues)
{
    answer(7, 1, 0, 1, 3);
    doubleClick(7);
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(panelEnabledInDialog);
    EXPECT_TRUE(s->Panel().isEnabled());
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE("ticket " + std::to_string(n));
        EXPECT_EQ(digit(n)->ZeroMode(), 0);
        EXPECT_EQ(digit(n)->Shift(), 1);
        EXPECT_EQ(digit(n)->FillZero(), 3);
        EXPECT_EQ(digit(n)->Value(), DegitValue(int16_t(n * 10)));
    }
    // Redrawn with the new rules: zero filled to three places, moved one place left.
    EXPECT_EQ(digit(1)->shownText(), "010 ");
    EXPECT_EQ(digit(40)->shownText(), "400 ");
    // Neither the hidden digit nor the clock take part.
    EXPECT_EQ(s->Board().Degit[0]->Shift(), 0);
    EXPECT_EQ(s->Board().TimeDegit[0]->FillZero(), 0);
}

TEST_F(DegitDialog, EachDigitLimitsTheRulesItself)
{
    answer(3, 1, 2, 9, 9);
    s->Board().Degit_DblClick(3);
    for (int n : {1, 3, 40}) {
        SCOPED_TRACE("ticket " + std::to_string(n));
        // The dialog asked for 9 twice; shift stops at 3 and zero fill at 4, on the clicked digit
        // and the others alike.
        EXPECT_EQ(digit(n)->ZeroMode(), 2);
        EXPECT_EQ(digit(n)->Shift(), 3);
        EXPECT_EQ(digit(n)->FillZero(), 4);
    }
}

TEST_F(DegitDialog, CancelChangesOnlyTheClickedDigit)
{
    // The dialog writes its rules even though it answers 0, and the clicked digit keeps them: 120
    // filled to four places reads 0120.
    answer(12, 0, 0, 0, 4);
    s->Board().Degit_DblClick(12);
    EXPECT_FALSE(panelEnabledInDialog);
    EXPECT_TRUE(s->Panel().isEnabled());
    EXPECT_EQ(digit(12)->FillZero(), 4);
    EXPECT_EQ(digit(12)->shownText(), "0120");
    for (int n : {1, 11, 13, 40}) {
        SCOPED_TRACE("ticket " + std::to_string(n));
        EXPECT_EQ(digit(n)->FillZero(), 0);
        EXPECT_EQ(digit(n)->shownText(), std::to_string(n * 10));
    }
}

TEST_F(DegitDialog, UserSetFalseDoesNothing)
{
    answer(5, 1, 0, 1, 4);
    digit(5)->SetUserSet(false);
    doubleClick(5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(s->Panel().isEnabled());
    EXPECT_EQ(digit(5)->FillZero(), 0);
    EXPECT_EQ(digit(6)->Shift(), 0);
}

TEST_F(DegitDialog, PanelComesBackWhenTheDialogFails)
{
    // The return type must be spelled out, since a lambda that only throws would be deduced to
    // return void.
    digit(2)->SetSettingsDialog([](QWidget *, int16_t, int16_t *, int16_t *, int16_t *) -> int32_t {
        throw std::runtime_error("dialog failed");
    });
    // Called directly because Qt does not support exceptions passing through its event delivery.
    EXPECT_THROW(s->Board().Degit_DblClick(2), std::runtime_error);
    EXPECT_TRUE(s->Panel().isEnabled());
}

} // namespace
} // namespace fb
