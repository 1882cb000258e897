/*
 * Compares two pictures of one control panel, the first with its controls enabled and the second
 * after the display-clear box is clicked, by the colours at chosen points. The route and the
 * enabled groups are set before the first picture, because it is the reference for the second.
 * Each picture is a copy taken when its object is built, so the first keeps the unlocked look
 * after the click.
 */
#include "panel/PanelFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace fb::test {
namespace {

// Pixels of the panel as it shows them.
struct PanelPicture
{
    explicit PanelPicture(frmCtl &panel)
        : panel(panel)
        , image(panel.grab().toImage())
    { }

    // A point inside w, given from its top left, in the panel's picture.
    QColor at(const QWidget *w, int x, int y) const
    {
        // w must lie inside the panel. The mapped point is used directly as an image pixel, which
        // holds at a device pixel ratio of 1.
        return image.pixelColor(w->mapTo(&panel, QPoint(x, y)));
    }
    // Pixels of w at least as light as lightness.
    int lightPixels(const QWidget *w, int lightness) const
    {
        const QRect r(w->mapTo(&panel, QPoint(0, 0)), w->size());
        int n = 0;
        // QRect's bottom and right are the last pixels inside it, hence the inclusive loops.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixelColor(x, y).lightness() >= lightness;
        return n;
    }

    frmCtl &panel;
    QImage image;
};

// Black and white pass too, so the checks of a locked face also bound its lightness.
bool isGrey(const QColor &c)
{
    return c.red() == c.green() && c.green() == c.blue();
}

// 表示消去 locks the panel: what it locks must look locked, and the box itself pressed.
TEST(PanelLook, LockedControlsLookGreyedAndDisplayClearLooksPressed)
{
    PanelFixture f;
    frmCtl &p = *f.panel;
    f.standAt(10, 2);
    // click() does nothing on a disabled button, so the box must be enabled before it can lock the
    // panel.
    p.SetControlsEnabled(PanelControls::DisplayClear, true);
    QLabel *speedCaption = nullptr;
    for (QLabel *label : p.findChildren<QLabel *>())
        if (label->text() == QStringLiteral("ｽｸﾛｰﾙ速度"))
            speedCaption = label;
    ASSERT_NE(speedCaption, nullptr);

    p.SetControlsEnabled(PanelControls::Stepping, true);
    p.SetControlsEnabled(PanelControls::TapeGroup, true);
    p.SetControlsEnabled(PanelControls::TapeButtons, true);
    const PanelPicture on(p);
    EXPECT_EQ(on.at(p.CommandButton1[8], 6, 6), QColor(224, 224, 224));
    EXPECT_EQ(on.at(p.CommandButton1[10], 6, 6), QColor(255, 255, 0));
    // Shows that the caption is lit at first; otherwise the count of 0 after the lock would prove
    // nothing.
    EXPECT_GT(on.lightPixels(speedCaption, 160), 20);
    const QColor released = on.at(p.Check1, 4, 4);

    p.Check1->click();
    ASSERT_TRUE(p.Check1->isChecked());
    const PanelPicture locked(p);
    // Key 8 is grey from the start, at lightness 224, so the bound of 200 is what shows it
    // darkened. Key 10 is yellow, at a lightness of about 127, so there the grey check decides.
    for (int key : {8, 10, 11}) {
        const QColor face = locked.at(p.CommandButton1[static_cast<size_t>(key)], 6, 6);
        EXPECT_TRUE(isGrey(face)) << "key " << key << " " << face.name().toStdString();
        EXPECT_LT(face.lightness(), 200) << "key " << key;
    }
    EXPECT_EQ(locked.lightPixels(speedCaption, 160), 0) << "the scroll captions greyed";
    // The coloured step and tape buttons, and the sliders, grey as the keys.
    for (QPushButton *b : {p.Command2[0], p.Command2[1], p.cmdTapeBack, p.cmdTapeNext}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_FALSE(isGrey(on.at(b, 6, 6)));
        const QColor face = locked.at(b, 6, 6);
        EXPECT_TRUE(isGrey(face)) << face.name().toStdString();
        EXPECT_LT(face.lightness(), 200);
    }
    for (QScrollBar *bar : p.HScroll1) {
        const QPoint middle(bar->width() / 2, bar->height() / 2);
        EXPECT_GT(on.at(bar, middle.x(), middle.y()).lightness(), 200);
        EXPECT_LT(locked.at(bar, middle.x(), middle.y()).lightness(), 180);
    }
    const QColor pressed = locked.at(p.Check1, 4, 4);
    EXPECT_LT(pressed.lightness(), released.lightness() - 40);
    EXPECT_LT(locked.at(p.Check1, 0, 0).lightness(), 80) << "its top edge in shadow: sunken";
    EXPECT_GT(on.at(p.Check1, 0, 0).lightness(), 200) << "raised while off";
}

} // namespace
} // namespace fb::test
