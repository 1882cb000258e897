/*
 * Checks how the options dialog keeps its controls and the Settings object in step, in both
 * directions. A user's change is written to Settings at once, while a direct change to Settings
 * shows in the controls only after RefreshFromSettings. Other tests cover which controls a check
 * box or option enables or shows, how the dialog may be closed, what it remembers when shown
 * again, and whether captions fit. Many tests never show the dialog, so they ask whether a widget
 * was hidden explicitly; those about layout or closing show it first, because sizes and real
 * visibility depend on that.
 */
#include "OptionFixture.h"

#include "settings/ChimeiPage.h"
#include "settings/ColorButton.h"
#include "settings/DataFolderPage.h"
#include "settings/DigitPage.h"
#include "settings/PanelPage.h"
#include "settings/PreviewPage.h"
#include "settings/SoundPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <vector>

namespace fb::test {
namespace {

QStringList items(const QComboBox *list)
{
    // Reads the entries in list order, so comparisons check the order as well as the texts.
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

QStringList numbers(int last)
{
    QStringList texts;
    // Counts from 1 up to and including last, so the entry at index 39 reads "40". A last of 0
    // gives an empty list.
    for (int i = 1; i <= last; ++i)
        texts << QString::number(i);
    return texts;
}

// Shown and enabled as far as the page is concerned (the dialog itself is not shown in tests).
bool usable(const QWidget *w)
{
    // isVisible() would be false for every widget while the dialog is not shown, so isHidden() is
    // used, which looks only at the widget's own state. A frame on a page that is not the current
    // one can therefore still count as usable. isEnabledTo() does take the parents below the
    // window into account, so a control in a disabled frame is not usable.
    return !w->isHidden() && w->isEnabledTo(w->window());
}

TEST_F(OptionFixture, LoadFillsTheListsAndLeavesTheDate)
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items(dialog->digitPage()->Combo4[i]), numbers(40)) << "slot list " << i;
        EXPECT_EQ(dialog->digitPage()->Combo4[i]->currentIndex(), 0);
    }
    // The column lists run to 150 and the slot lists to 40, so their highest indices are 149 and
    // 39, the values used by later tests.
    EXPECT_EQ(items(dialog->digitPage()->Combo4[4]), numbers(150));
    EXPECT_EQ(items(dialog->soundPage()->Combo1), numbers(150));
    // Twelve styles, so TicketNumberStyle, which holds the index, runs from 0 to 11.
    const QStringList styles = {
        QString::fromUtf8("1,2,3... 40 （既定の表示）"), QString::fromUtf8("0,1,2... 39"),
        QString::fromUtf8("「なし」、1,2... 39"),        QString::fromUtf8("「なし」、2,3... 40"),
        QString::fromUtf8("「無券」、1,2... 39"),        QString::fromUtf8("「無券」、2,3... 40"),
        QString::fromUtf8("「券なし」、1,2... 39"),      QString::fromUtf8("「券なし」、2,3... 40"),
        QString::fromUtf8("「券無し」、1,2... 39"),      QString::fromUtf8("「券無し」、2,3... 40"),
        QString::fromUtf8("(無地)、1,2... 39"),          QString::fromUtf8("(無地)、2,3... 40")};
    EXPECT_EQ(items(dialog->panelPage()->Combo2), styles);
    EXPECT_EQ(dialog->panelPage()->Combo2->currentIndex(), 0);
    // An index of -1 means that nothing is selected, and the setting holds the same -1 instead of
    // falling back to the first font mode.
    EXPECT_EQ(dialog->chimeiPage()->Combo3->currentIndex(), -1);
    EXPECT_EQ(settings.ChimeiFontMode, -1);
    EXPECT_EQ(settings.TicketFixedDate, "") << "the start-up sets today, not the dialog";
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("オプション"));
    EXPECT_EQ(dialog->Option1[0]->text(), QString::fromUtf8("運賃データと\u3000放送用データ"));
    EXPECT_EQ(dialog->Option1[5]->text(),
              QString::fromUtf8("\u3000\u3000整理券\u3000\u3000\u3000プレビュー"));
    EXPECT_TRUE(dialog->Option1[0]->isChecked());
    EXPECT_FALSE(dialog->Frame1[0]->isHidden());
    EXPECT_TRUE(dialog->Frame1[1]->isHidden());
}

// A check box or option that governs other controls: how a user sets it, how the settings do,
// and what it governs.
struct Rule
{
    const char *name;
    // The flag is the state wanted afterwards, not a request to toggle.
    std::function<void(frmOption &, bool on)> byUser;
    // Writes only the setting; the caller has to run RefreshFromSettings before the controls
    // follow.
    std::function<void(Settings &, bool on)> bySettings;
    // A function rather than a list of widgets, because the table is built before any dialog
    // exists and each test has a new one.
    std::function<std::vector<QWidget *>(frmOption &)> dependants;
};

void clickCheck(QCheckBox *box, bool on)
{
    // click() toggles the box, so it is pressed only when the state differs. setChecked() would
    // set the state too, but would not send the clicked signal that a user's press sends.
    if (box->isChecked() != on)
        box->click();
}

const Rule rules[] = {
    {"Check1", [](frmOption &d, bool on) { clickCheck(d.panelPage()->Check1, on); },
     [](Settings &s, bool on) { s.AutoTicketNumbers = on; },
     [](frmOption &d) { return std::vector<QWidget *> {d.panelPage()->Frame3}; }},
    {"Check3(0)", [](frmOption &d, bool on) { clickCheck(d.digitPage()->Check3[0], on); },
     [](Settings &s, bool on) { s.InfoStopOrder.Check = on; },
     [](frmOption &d) {
         // Check3[4] is itself a check box, so it has to be enabled through Check3[0] before a
         // click on it has any effect.
         return std::vector<QWidget *> {d.digitPage()->Combo4[0], d.digitPage()->Check3[4]};
     }},
    {"Check3(1)", [](frmOption &d, bool on) { clickCheck(d.digitPage()->Check3[1], on); },
     [](Settings &s, bool on) { s.InfoTicketNo.Check = on; },
     [](frmOption &d) { return std::vector<QWidget *> {d.digitPage()->Combo4[1]}; }},
    {"Check3(2)", [](frmOption &d, bool on) { clickCheck(d.digitPage()->Check3[2], on); },
     [](Settings &s, bool on) { s.InfoRouteNo.Check = on; },
     [](frmOption &d) { return std::vector<QWidget *> {d.digitPage()->Combo4[2]}; }},
    {"Check3(3)", [](frmOption &d, bool on) { clickCheck(d.digitPage()->Check3[3], on); },
     [](Settings &s, bool on) { s.InfoDataColumn.Check = on; },
     [](frmOption &d) {
         // This box governs two lists, the slot (40 entries) and the column (150 entries).
         return std::vector<QWidget *> {d.digitPage()->Combo4[3], d.digitPage()->Combo4[4]};
     }},
    {"Option3", [](frmOption &d, bool on) { d.panelPage()->Option3[on ? 1 : 0]->click(); },
     [](Settings &s, bool on) { s.PanelAssignMode = on; },
     [](frmOption &d) {
         // These frames are hidden when the option is off, not just disabled, which is why
         // usable() tests for both.
         auto &f = d.panelPage()->Frame6;
         return std::vector<QWidget *> {f[0], f[1], f[2]};
     }},
    {"chkUseSeiriPrev",
     [](frmOption &d, bool on) { clickCheck(d.previewPage()->chkUseSeiriPrev, on); },
     [](Settings &s, bool on) { s.UseTicketPreview = on; },
     [](frmOption &d) {
         return std::vector<QWidget *> {d.previewPage()->Frame10, d.previewPage()->Frame7};
     }},
};

// Each rule is switched on and off by the user and then on and off through Settings. It ends in
// the off state, so one rule does not disturb the "at load" check of the next.
TEST_F(OptionFixture, EnablingRulesFollowUserAndSettings)
{
    for (const Rule &rule : rules) {
        SCOPED_TRACE(rule.name);
        for (QWidget *w : rule.dependants(*dialog))
            EXPECT_FALSE(usable(w)) << "at load";
        rule.byUser(*dialog, true);
        for (QWidget *w : rule.dependants(*dialog))
            EXPECT_TRUE(usable(w)) << "after the user's change";
        rule.byUser(*dialog, false);
        for (QWidget *w : rule.dependants(*dialog))
            EXPECT_FALSE(usable(w)) << "after the user's change back";
        // The user's change back has already set this field to off, so the dependants can become
        // usable here only through the refresh.
        rule.bySettings(settings, true);
        dialog->RefreshFromSettings();
        for (QWidget *w : rule.dependants(*dialog))
            EXPECT_TRUE(usable(w)) << "after a refresh";
        rule.bySettings(settings, false);
        dialog->RefreshFromSettings();
        for (QWidget *w : rule.dependants(*dialog))
            EXPECT_FALSE(usable(w)) << "after a refresh back";
    }
}

TEST_F(OptionFixture, DisabledOrHiddenControlsKeepTheirValues)
{
    DigitPage &digits = *dialog->digitPage();
    digits.Check3[3]->click();
    digits.Combo4[3]->setCurrentIndex(5);
    digits.Combo4[4]->setCurrentIndex(120);
    // The second click disables both lists again; their indices and the stored Slot and Column
    // must outlive that.
    digits.Check3[3]->click();
    EXPECT_EQ(digits.Combo4[3]->currentIndex(), 5);
    EXPECT_EQ(settings.InfoDataColumn.Slot, 5);
    EXPECT_EQ(settings.InfoDataColumn.Column, 120);

    PanelPage &panel = *dialog->panelPage();
    panel.Option3[1]->click();
    panel.Option3[6]->click();
    panel.txtSelectPanel[0]->setText(QStringLiteral("/pictures/off.bmp"));
    // Going back to the first mode hides the frames, but the choice and the path inside them stay
    // both in the controls and in Settings.
    panel.Option3[0]->click();
    EXPECT_TRUE(panel.Frame6[0]->isHidden());
    EXPECT_TRUE(panel.Option3[6]->isChecked());
    EXPECT_EQ(settings.PanelSource[0], 1);
    EXPECT_EQ(settings.UserPanelFile[0], "/pictures/off.bmp");
}

TEST_F(OptionFixture, ChoicesInNestedFramesStayApart)
{
    // Each pair of buttons is its own choice, whatever frame it sits in or next to.
    PanelPage &panel = *dialog->panelPage();
    panel.Option3[1]->click();
    // Each source has two buttons: 7 and 6 for PanelSource[0], 3 and 2 for [1], 4 and 5 for [2],
    // where 6, 2 and 5 store 1. Both of a pair are pressed and the one storing 1 comes last, so
    // the result is {1, 1, 1}. If the buttons shared one group, a later press would undo an
    // earlier choice.
    for (int i : {7, 6, 3, 2, 4, 5})
        panel.Option3[i]->click();
    EXPECT_EQ(settings.PanelAssignMode, 1);
    EXPECT_EQ(settings.PanelSource, (std::array<int16_t, 3> {1, 1, 1}));
    SoundPage &sound = *dialog->soundPage();
    sound.Option6[0]->click();
    sound.Option2[1]->click();
    sound.Option5[0]->click();
    // The page buttons form a choice of their own. Going through all of them leaves the last one
    // checked and must not uncheck an option on any page.
    for (QPushButton *page : dialog->Option1)
        page->click();
    EXPECT_TRUE(panel.Option3[1]->isChecked());
    EXPECT_EQ(settings.StepSoundSync, 1);
    EXPECT_EQ(settings.StepSoundByColumn, 1);
    EXPECT_TRUE(sound.Option5[0]->isChecked());
    EXPECT_TRUE(dialog->Option1[5]->isChecked());
}

TEST_F(OptionFixture, UserChangesWriteTheSettings)
{
    PanelPage &panel = *dialog->panelPage();
    DigitPage &digits = *dialog->digitPage();
    SoundPage &sound = *dialog->soundPage();
    PreviewPage &preview = *dialog->previewPage();
    dialog->dataFolderPage()->Text2[1]->setText(QStringLiteral("/data/tape"));
    panel.Combo2->setCurrentIndex(11);
    panel.Check1->click(); // Check2 sits in the frame it enables
    panel.Check2->click();
    panel.Option3[1]->click();
    panel.Option3[2]->click();
    // Has to come before Check3[4], which it enables; a click on a disabled box would be lost and
    // InfoCountFromZero would stay unset.
    digits.Check3[0]->click();
    digits.Check3[4]->click();
    // Check3[1] is off here, so this list is disabled. setCurrentIndex() works regardless, and the
    // new slot is still written.
    digits.Combo4[1]->setCurrentIndex(39);
    dialog->chimeiPage()->Combo3->setCurrentIndex(4);
    dialog->chimeiPage()->Check4->click();
    sound.txtSelectSound[10]->setText(QStringLiteral("/s/three.mid"));
    sound.Option6[0]->click();
    // The second button of the pair stores 0 in PreBroadcastSync, as opposed to the 1 that
    // Option6[0] stores in StepSoundSync.
    sound.Option7[1]->click();
    sound.Option2[3]->click();
    sound.Combo1->setCurrentIndex(149);
    // Ticked first because it enables two frames of this page, and click() has no effect on a
    // button inside a disabled frame.
    preview.chkUseSeiriPrev->click();
    preview.Option4[2]->click();
    preview.txtSeiriPlgDir->setText(QStringLiteral("/p/ticket.4SP"));

    EXPECT_EQ(settings.TapeDataDir, "/data/tape");
    EXPECT_EQ(settings.TicketNumberStyle, 11);
    EXPECT_EQ(settings.TicketNumberZeroPad, 1);
    EXPECT_EQ(settings.PanelAssignMode, 1);
    EXPECT_EQ(settings.PanelSource, (std::array<int16_t, 3> {0, 1, 0}));
    EXPECT_EQ(settings.InfoCountFromZero, 1);
    EXPECT_EQ(settings.InfoTicketNo.Slot, 39);
    EXPECT_EQ(settings.ChimeiFontMode, 4);
    EXPECT_EQ(settings.ChimeiBold, 1);
    EXPECT_EQ(settings.SelectSound[10], "/s/three.mid");
    EXPECT_EQ(settings.StepSoundSync, 1);
    EXPECT_EQ(settings.PreBroadcastSync, 0);
    EXPECT_EQ(settings.PreBroadcastByFlag, 1);
    EXPECT_EQ(settings.StepSoundColumn, 149);
    EXPECT_EQ(settings.UseTicketPreview, 1);
    EXPECT_EQ(settings.TicketDateMode, 2);
    EXPECT_EQ(settings.TicketPluginFile, "/p/ticket.4SP");
}

TEST_F(OptionFixture, RefreshWritesEveryControl)
{
    settings.FareDataDir = "/data/fares";
    settings.AutoTicketNumbers = 1;
    settings.TicketNumberColor = {0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF};
    settings.TicketNumberStyle = 7;
    settings.PanelAssignMode = 1;
    settings.PanelSource = {1, 0, 1};
    settings.UserPanelFile[2] = "/pictures/on2.jpg";
    settings.DigitLitColor = 0x000000FF;
    // The values are Check, Slot and Column in that order; 39 and 149 are the last entries of
    // their lists.
    settings.InfoDataColumn = {1, 39, 149};
    settings.ChimeiForeColor = 0x00123456;
    settings.ChimeiFontMode = 2;
    settings.SelectSound[0] = "/s/route.wav";
    settings.StepSoundSync = 1;
    // Matches neither button of the pair. Both must end up unchecked, and the refresh must leave
    // -1 in place rather than turn it into 0 or 1.
    settings.PreBroadcastSync = -1;
    settings.TicketDateMode = 1;
    settings.TicketFixedDate = "2030/12/31";
    // Filling the controls can set off the same handlers that write a user's change to Settings.
    // The checks at the end make sure that no half-filled state got back into the fields.
    dialog->RefreshFromSettings();

    PanelPage &panel = *dialog->panelPage();
    SoundPage &sound = *dialog->soundPage();
    EXPECT_EQ(dialog->dataFolderPage()->Text2[0]->text(), QStringLiteral("/data/fares"));
    EXPECT_TRUE(panel.Check1->isChecked());
    EXPECT_EQ(panel.Command5[2]->Color(), 0x0080C0FFu);
    EXPECT_EQ(panel.Combo2->currentIndex(), 7);
    EXPECT_TRUE(panel.Option3[1]->isChecked());
    EXPECT_TRUE(panel.Option3[6]->isChecked());
    // PanelSource {1, 0, 1} maps to buttons 6, 3 and 5, since button 3 is the one that stands for
    // 0 in the second pair.
    EXPECT_TRUE(panel.Option3[3]->isChecked());
    EXPECT_TRUE(panel.Option3[5]->isChecked());
    EXPECT_EQ(panel.txtSelectPanel[2]->text(), QStringLiteral("/pictures/on2.jpg"));
    EXPECT_EQ(dialog->digitPage()->Command8[2]->Color(), 0x000000FFu);
    EXPECT_TRUE(dialog->digitPage()->Check3[3]->isChecked());
    EXPECT_EQ(dialog->digitPage()->Combo4[3]->currentIndex(), 39);
    EXPECT_EQ(dialog->digitPage()->Combo4[4]->currentIndex(), 149);
    EXPECT_EQ(dialog->chimeiPage()->Command9[1]->Color(), 0x00123456u);
    EXPECT_EQ(dialog->chimeiPage()->Combo3->currentIndex(), 2);
    EXPECT_EQ(sound.txtSelectSound[0]->text(), QStringLiteral("/s/route.wav"));
    EXPECT_TRUE(sound.Option6[0]->isChecked());
    EXPECT_FALSE(sound.Option7[0]->isChecked());
    EXPECT_FALSE(sound.Option7[1]->isChecked());
    EXPECT_EQ(settings.PreBroadcastSync, -1);
    EXPECT_TRUE(dialog->previewPage()->Option4[1]->isChecked());
    EXPECT_EQ(dialog->previewPage()->Label10->text(), QStringLiteral("2030/12/31"));
    // Nothing was written back differently on the way.
    EXPECT_EQ(settings.PanelSource, (std::array<int16_t, 3> {1, 0, 1}));
    EXPECT_EQ(settings.InfoDataColumn.Slot, 39);
    EXPECT_EQ(settings.InfoDataColumn.Column, 149);
}

TEST_F(OptionFixture, OkIsTheOnlyWayOut)
{
    int applied = 0;
    dialog->onOk = [&] { ++applied; };
    dialog->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent() delivers the key before it returns and does not take ownership, so the event can
    // live on the stack.
    QApplication::sendEvent(dialog.get(), &escape);
    EXPECT_TRUE(dialog->isVisible());
    // close() returns false when the close event was ignored, which is how the window's own close
    // button is turned down.
    EXPECT_FALSE(dialog->close());
    EXPECT_TRUE(dialog->isVisible());
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(applied, 0);

    // SetProp runs onOk on its own. Command4 runs it once more, hence 2, and is the only step here
    // that hides the dialog.
    dialog->SetProp();
    EXPECT_EQ(applied, 1);
    dialog->Command4->click();
    EXPECT_EQ(applied, 2);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(OptionFixture, PageAndSoundFrameSurviveReopening)
{
    dialog->show();
    dialog->Option1[4]->click();
    SoundPage &sound = *dialog->soundPage();
    EXPECT_FALSE(sound.Frame2[1]->isHidden()) << "the step sounds come first";
    sound.Option5[0]->click();
    // OK hides the dialog without destroying it, so the same object is shown again with its page
    // and sound frame unchanged.
    dialog->Command4->click();
    dialog->show();
    EXPECT_TRUE(dialog->Option1[4]->isChecked());
    // The dialog is on screen now, so isVisible() also proves that the page holding the frame is
    // the current one.
    EXPECT_TRUE(dialog->Frame1[4]->isVisible());
    EXPECT_TRUE(dialog->Frame1[0]->isHidden());
    EXPECT_TRUE(sound.Frame2[0]->isVisible());
    EXPECT_TRUE(sound.Frame2[1]->isHidden());
}

TEST_F(OptionFixture, LongCaptionsGetTheLinesTheyNeed)
{
    // Heights are meaningful only once the layout has run, so the dialog is shown and the sound
    // page brought to the front before measuring.
    dialog->show();
    dialog->Option1[4]->click();
    QRadioButton *longest = dialog->soundPage()->Option2[1];
    // Compares the height the button was given with the height its text needs at its actual width,
    // so a cut-off second line would fail.
    EXPECT_GE(longest->height(), longest->heightForWidth(longest->width()));
    // The margin of 2 pixels allows for rounding: with a font height of 15 the button must be
    // taller than 28, which a single line of text does not need.
    EXPECT_GT(longest->height(), 2 * longest->fontMetrics().height() - 2)
        << "wrapped onto two lines";
    for (OptionPage *page : dialog->Frame1)
        EXPECT_GE(page->height(), page->heightForWidth(page->width()))
            << page->title().toStdString();
}

// The captions OFF：, ON1：, ON2： each stand apart from the colour button before them and
// a little apart from their own.
TEST_F(OptionFixture, TicketColourCaptionsHaveRoomBesideTheirButtons)
{
    dialog->show();
    dialog->Option1[1]->click();
    const PanelPage *page = dialog->panelPage();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QWidget *button = page->Command5[static_cast<size_t>(i)];
        const QLabel *caption = nullptr;
        // The labels are looked up by their text under the button's parent, as the page offers no
        // member for them here.
        for (const QLabel *label : button->parentWidget()->findChildren<QLabel *>())
            if (label->text() == QString::fromUtf8(i == 0 ? "OFF：" : i == 1 ? "ON1：" : "ON2："))
                caption = label;
        // Stops the test before the null pointer is used if a caption was renamed or moved
        // elsewhere.
        ASSERT_NE(caption, nullptr);
        // Uses the width of the text, not the right edge of the label, because a label may be
        // wider than its text. With the caption at 100 and a text 30 wide, the button may start at
        // 132 or further right.
        const int textRight
            = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
        EXPECT_GE(button->x() - textRight, 2) << "the caption touches its button";
        // The first caption has no button before it, so this gap is checked for the second and
        // third only.
        if (i > 0) {
            const QWidget *before = page->Command5[static_cast<size_t>(i - 1)];
            EXPECT_GE(caption->x() - (before->x() + before->width()), 8)
                << "the caption touches the button before it";
        }
    }
}

} // namespace
} // namespace fb::test
