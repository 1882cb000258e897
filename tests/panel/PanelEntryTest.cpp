/*
 * Checks the two ways of entering a route and a section, the keypad and the digit lists, which lie
 * on two panels of equal size in the same place. Key presses go through click() and list choices
 * through setCurrentRow, and the results are read from the displays, from the panel's text getters
 * and from the sound log. A double click swaps which panel is in front. The last test looks at
 * rendered pixels, since the shape of a key can't be read from its properties.
 */
#include "panel/PanelFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace fb::test {
namespace {

// Keypad indexes: digits are their own index, "系統" 10, "区間" 11.
constexpr int Route = 10;
constexpr int Section = 11;

class PanelEntry : public ::testing::Test
{
protected:
    void press(std::initializer_list<int> keys)
    {
        for (int k : keys)
            f.panel->CommandButton1[static_cast<size_t>(k)]->click();
    }
    QString routeDisplay() const { return f.panel->Label2[0]->text(); }
    QString sectionDisplay() const { return f.panel->Label2[2]->text(); }
    void doubleClick(QWidget *w)
    {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
    // The entry panel drawn in front: the one later among the window's children.
    int frontPanel() const
    {
        const QObjectList &children = f.panel->children();
        return children.indexOf(f.panel->Frame1[0]) > children.indexOf(f.panel->Frame1[1]) ? 0 : 1;
    }

    PanelFixture f;
};

TEST_F(PanelEntry, KeypadFillsItsTargetUpToItsLimit)
{
    struct Case
    {
        const char *name;
        std::vector<int> keys;
        const char *route;
        const char *section;
    };
    // The keys are pressed from left to right, and 系統 or 区間 both chooses the target and empties
    // it. In {Section, 4, Route, 9, Route} the 4 goes to the section, the 9 to the route, and the
    // second Route wipes the 9, leaving "" and "4".
    const Case cases[] = {
        {"a first digit goes to the section display", {7}, "", "7"},
        {"route takes five digits, the sixth is ignored", {Route, 1, 2, 3, 4, 5, 6}, "12345", ""},
        {"section takes three digits", {Section, 1, 2, 3, 4}, "", "123"},
        {"zero is a digit like the others",
         {Route, 0, 0, 0, 1, 2, Section, 0, 0, 5},
         "00012",
         "005"},
        {"系統 empties only the route display", {Section, 4, Route, 9, Route}, "", "4"},
        {"区間 empties only the section display", {Route, 4, Section, 9, Section}, "4", ""},
        {"the target stays after 系統 until 区間", {Route, 1, Section, 2, 3}, "1", "23"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new panel for each row, since digits and the chosen target would otherwise carry over.
        PanelFixture fresh;
        for (int k : c.keys)
            fresh.panel->CommandButton1[static_cast<size_t>(k)]->click();
        EXPECT_EQ(fresh.panel->Label2[0]->text().toStdString(), c.route);
        EXPECT_EQ(fresh.panel->Label2[2]->text().toStdString(), c.section);
        EXPECT_EQ(fresh.panel->KeypadRouteText(), c.route);
        EXPECT_EQ(fresh.panel->KeypadSectionText(), c.section);
    }
}

TEST_F(PanelEntry, EveryKeyAndListPlaysItsSelectSoundOnS1)
{
    f.settings.SelectSound[0] = "section.wav";
    f.settings.SelectSound[1] = "route.wav";
    press({3, Route, Section});
    f.panel->List2[2]->setCurrentRow(4);
    f.panel->List3[1]->setCurrentRow(6);
    // The first three entries come from the keypad. They all use SelectSound[1], even the digit 3,
    // which goes to the section display. The fourth is the route list, and only the section list
    // plays SelectSound[0].
    const std::vector<std::string> expected
        = {"PlaySnd route.wav S1 0 0", "PlaySnd route.wav S1 0 0", "PlaySnd route.wav S1 0 0",
           "PlaySnd route.wav S1 0 0", "PlaySnd section.wav S1 0 0"};
    EXPECT_EQ(f.log, expected);
}

TEST_F(PanelEntry, ListsGiveTheSelectedDigitsInOrder)
{
    const int route[5] = {0, 0, 0, 1, 2};
    for (size_t i = 0; i < 5; ++i)
        f.panel->List2[i]->setCurrentRow(route[i]);
    // List3[1] is left alone on purpose, so the result has two digits and no placeholder for the
    // gap.
    f.panel->List3[0]->setCurrentRow(0);
    f.panel->List3[2]->setCurrentRow(5);
    EXPECT_EQ(f.panel->SelectedRouteDigits(), "00012");
    // A list with nothing selected adds nothing.
    EXPECT_EQ(f.panel->SelectedSectionDigits(), "05");
}

TEST_F(PanelEntry, DoubleClickSendsThePanelToTheBack)
{
    // The panel behind is wholly covered, and hidden as well.
    const auto onlyShown = [this](int front) {
        // isVisible is false for children of a window that hasn't been shown, so the window must
        // be shown before the two panels can be told apart.
        f.panel->show();
        EXPECT_EQ(frontPanel(), front);
        EXPECT_TRUE(f.panel->Frame1[static_cast<size_t>(front)]->isVisible());
        EXPECT_FALSE(f.panel->Frame1[static_cast<size_t>(1 - front)]->isVisible());
    };
    onlyShown(1);
    EXPECT_EQ(frontPanel(), 1) << "the keypad is in front before any settings exist";
    doubleClick(f.panel->Frame1[1]);
    // HiddenEntryPanel holds the index of the panel at the back, so it is the opposite of what
    // frontPanel returns.
    EXPECT_EQ(f.panel->HiddenEntryPanel, 1);
    onlyShown(0);
    EXPECT_EQ(f.panel->GetCtrlDataInfo().HiddenEntryPanel, 1);
    doubleClick(f.panel->Frame1[0]);
    EXPECT_EQ(f.panel->HiddenEntryPanel, 0);
    onlyShown(1);
    EXPECT_EQ(f.panel->Frame1[0]->geometry(), f.panel->Frame1[1]->geometry());
}

TEST_F(PanelEntry, KeypadKeysAreRoundedInsideTheirPlaces)
{
    f.panel->show();
    for (int index : {7, 0, Route}) {
        SCOPED_TRACE(index);
        QPushButton *key = f.panel->CommandButton1[static_cast<size_t>(index)];
        ASSERT_EQ(key->size(), QSize(30, index == 0 ? 27 : 26));
        // The area is grabbed from the panel and not from the key alone, so that the corners show
        // what really lies behind the key. Pixel positions are still relative to the key's
        // top-left corner.
        const QImage shown = f.panel->Frame1[1]->grab(key->geometry()).toImage();
        const QColor face = index == Route ? QColor(255, 255, 0) : QColor(224, 224, 224);
        EXPECT_EQ(QColor(shown.pixel(4, 12)), face) << "inside the key";
        // Outside the rounded rectangle from (2, 2) to (28, 25) the panel shows through.
        for (QPoint outside : {QPoint(0, 0), QPoint(2, 2), QPoint(29, 12), QPoint(15, 25)})
            EXPECT_LT(qGray(shown.pixel(outside)), 0x20) << outside.x() << "," << outside.y();
        EXPECT_GT(qGray(shown.pixel(15, 24)), 0x20) << "the key's bottom edge";
    }
}

} // namespace
} // namespace fb::test
