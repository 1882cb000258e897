// The control panel's controls at their design places.
#include "frmCtl.h"

#include "panel/PanelStyle.h"
#include "panel/SharedLookButton.h"
#include "preview/SeirikenPreviewBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <map>

namespace fb {

using PanelStyle::Font;
using PanelStyle::Place;
using PanelStyle::Rgb;

namespace {

// A control's style sheet waits in this property until the panel is built: set at once, it
// would be polished again at each later change of the control's font or state.
constexpr char PendingSheet[] = "fbPendingSheet";

void setSheet(QWidget *w, const QString &css)
{
    w->setProperty(PendingSheet, css);
}

// The look of a locked control's text and frame.
const QString LockedText = QStringLiteral("#7f7f7f");
const QString LockedBorder = QStringLiteral("#606060");

QLabel *label(QWidget *parent, const QString &text, int l, int t, int w, int h, const QString &css,
              Qt::Alignment align = Qt::AlignCenter)
{
    auto *lbl = new QLabel(text, parent);
    Place(lbl, l, t, w, h);
    lbl->setAlignment(align);
    // A locked panel shows its captions greyed, like its buttons.
    setSheet(lbl,
             QStringLiteral("QLabel { %1 } QLabel:disabled { color: %2; border-color: %3; }")
                 .arg(css, LockedText, LockedBorder));
    return lbl;
}

// A caption in one colour, on the group's background or a black one of its own, greyed when the
// panel is locked. By palette, which draws the same as a style sheet of these colours and
// costs the start-up none of a sheet's style.
QLabel *caption(QWidget *parent, const QString &text, int l, int t, int w, int h,
                const QColor &color, bool onBlack = false, Qt::Alignment align = Qt::AlignCenter)
{
    auto *lbl = new QLabel(text, parent);
    Place(lbl, l, t, w, h);
    lbl->setAlignment(align);
    QPalette pal = lbl->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(LockedText));
    if (onBlack) {
        lbl->setAutoFillBackground(true);
        pal.setColor(QPalette::Window, Qt::black);
    }
    lbl->setPalette(pal);
    return lbl;
}

// b at its design place, taking the focus from the keyboard only.
QPushButton *placed(QPushButton *b, int l, int t, int w, int h)
{
    Place(b, l, t, w, h);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QPushButton *button(QWidget *parent, const QString &text, int l, int t, int w, int h,
                    const QString &css = QString())
{
    auto *b = placed(new QPushButton(text, parent), l, t, w, h);
    if (!css.isEmpty())
        setSheet(b, css);
    return b;
}

// The hidden buttons that hold the sheets of a parent's buttons, one for each look.
using Looks = std::map<QString, QPushButton *>;

// A button with the look css gives, through the one hidden button of that look under parent.
QPushButton *lookButton(QWidget *parent, const QString &text, int l, int t, int w, int h,
                        const QString &css, Looks &looks)
{
    QPushButton *&look = looks[css];
    if (!look) {
        look = new QPushButton(parent);
        look->hide();
        setSheet(look, css);
    }
    return placed(new SharedLookButton(text, *look, parent), l, t, w, h);
}

// A button-style check box or option button with its own colours.
QString graphical(const QString &back, const QString &fore = QStringLiteral("#000000"))
{
    return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid #808080;"
                          " border-top-color: #ffffff; border-left-color: #ffffff; padding: 0; }"
                          "QPushButton:checked, QPushButton:pressed { border-color: #404040;"
                          " border-bottom-color: #ffffff; border-right-color: #ffffff; }"
                          "QPushButton:disabled { color: #808080; }")
        .arg(back, fore);
}

// A coloured graphical button, greyed when the panel is locked as the keypad keys are: with
// only its text grey, a bright yellow or green face would still look ready to press.
QString colouredGraphical(const QString &back)
{
    return graphical(back)
        + QStringLiteral("QPushButton:disabled { background: #9c9c9c; color: %1;"
                         " border-color: %2; }")
              .arg(LockedText, LockedBorder);
}

// A check box that stays pressed while it is on: sunken by a double dark edge and darker, so
// that one sees from afar that it holds.
QString holdingToggle(const QString &back, const QString &held)
{
    return graphical(back)
        + QStringLiteral("QPushButton:checked { background: %1; border-width: 2px;"
                         " border-color: #303030; border-bottom-color: #e0e0e0;"
                         " border-right-color: #e0e0e0; }")
              .arg(held);
}

// A black group by palette: a style sheet here would take over every control inside it, and
// the lists' scroll bars and the late-night box's indicator would no longer draw.
void paintBlack(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
}

// A slider of the locked panel drawn in the greys of its other locked controls, not in the
// colours it has when it can be moved.
void greyWhenLocked(QScrollBar *bar)
{
    QPalette pal = bar->palette();
    const QColor face(156, 156, 156);
    for (QPalette::ColorRole role :
         {QPalette::Button, QPalette::Window, QPalette::Base, QPalette::Light, QPalette::Midlight})
        pal.setColor(QPalette::Disabled, role, face);
    pal.setColor(QPalette::Disabled, QPalette::Dark, QColor(LockedBorder));
    pal.setColor(QPalette::Disabled, QPalette::Mid, QColor(LockedBorder));
    pal.setColor(QPalette::Disabled, QPalette::Shadow, QColor(LockedBorder));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(LockedText));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(LockedText));
    bar->setPalette(pal);
}

QListWidget *digitList(QWidget *parent, int left, int width)
{
    auto *list = new QListWidget(parent);
    // Ten digits of one font are of one size: measured once, not once each.
    list->setUniformItemSizes(true);
    for (int d = 0; d <= 9; ++d)
        list->addItem(QString::number(d));
    Place(list, left, 915, width, 315);
    list->setFont(Font("ＭＳ ゴシック", 12.75));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::Base, QColor(208, 208, 208));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(LockedText));
    pal.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor(208, 208, 208));
    pal.setColor(QPalette::Disabled, QPalette::Highlight, QColor(LockedText));
    // The scroll bar would take the panel's black.
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    pal.setColor(QPalette::Button, QColor(240, 240, 240));
    list->setPalette(pal);
    list->setFrameShape(QFrame::Box);
    return list;
}

} // namespace

void frmCtl::buildEntryPanels()
{
    for (int i = 0; i < 2; ++i) {
        auto *frame = new QFrame(this);
        Place(frame, 30, -60, 1995, 2625);
        paintBlack(frame);
        frame->installEventFilter(this);
        Frame1[static_cast<size_t>(i)] = frame;
    }
    buildListPanel(Frame1[0]);
    buildKeypadPanel(Frame1[1]);

    for (int i = 0; i < 2; ++i)
        connect(Command1[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] {
            Operate({OperatorAction::Kind::RouteSet, i});
        });
    // Before any settings file exists the keypad is the panel in front.
    SendEntryPanelToBack(0);
}

void frmCtl::buildListPanel(QFrame *lists)
{
    QLabel *label5 = caption(lists, QStringLiteral("系統設定"), 225, 255, 1530, 375, Qt::white);
    label5->setFont(Font("ＭＳ Ｐゴシック", 14.25));
    caption(lists, QStringLiteral("系　統"), 240, 705, 705, 240, Qt::white, true);
    const int routeLefts[5] = {90, 285, 480, 675, 870};
    for (int i = 0; i < 5; ++i) {
        List2[static_cast<size_t>(i)] = digitList(lists, routeLefts[i], 465);
        connect(List2[static_cast<size_t>(i)], &QListWidget::itemSelectionChanged, this,
                [this] { playEntrySound(1); });
    }
    caption(lists, QStringLiteral("区間"), 1425, 705, 360, 240, Qt::white, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    const int sectionLefts[3] = {1230, 1470, 1710};
    for (int i = 0; i < 3; ++i) {
        List3[static_cast<size_t>(i)] = digitList(lists, sectionLefts[i], 225);
        List3[static_cast<size_t>(i)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(List3[static_cast<size_t>(i)], &QListWidget::itemSelectionChanged, this,
                [this] { playEntrySound(0); });
    }
    auto *separator = new QFrame(lists);
    Place(separator, 1065, 825, 165, 465);
    paintBlack(separator);
    Command1[0] = button(lists, QStringLiteral("リセット"), 105, 1455, 1845, 315);
}

void frmCtl::buildKeypadPanel(QFrame *keypad)
{
    auto *label9 = label(keypad, QString(), 255, 165, 1545, 330,
                         QStringLiteral("background: transparent; border: 1px solid #c0c0c0;"));
    label9->lower();
    const QColor orange(255, 128, 0);
    Label2[0] = caption(keypad, QString(), 225, 180, 810, 315, orange, false,
                        Qt::AlignRight | Qt::AlignVCenter);
    Label2[1] = caption(keypad, QStringLiteral("-"), 1125, 180, 150, 150, orange, true,
                        Qt::AlignRight | Qt::AlignTop);
    Label2[2] = caption(keypad, QString(), 1290, 180, 465, 270, orange, false,
                        Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *display : Label2)
        display->setFont(Font("ＭＳ ゴシック", 14.25));
    buildKeypadKeys(keypad);
    Command1[1] = button(keypad, QStringLiteral("リセット"), 330, 2250, 1380, 315);
}

void frmCtl::buildKeypadKeys(QFrame *keypad)
{
    Looks keyLooks;
    // Keys by row from the top: 7 8 9 / 4 5 6 / 1 2 3 / 0 系統 区間.
    const int keyAt[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, 10, 11}};
    const int lefts[3] = {330, 810, 1290};
    const int tops[4] = {570, 975, 1395, 1815};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int index = keyAt[row][col];
            const bool digit = index <= 9;
            const QString caption = digit
                ? QString::number(index)
                : (index == 10 ? QStringLiteral("系統") : QStringLiteral("区間"));
            // Every key shows as the same rounded 26 x 23 rectangle from (2, 2) inside its place,
            // the taller "0" too.
            const int height = index == 0 ? 405 : 390;
            const QString css = QStringLiteral("QPushButton { background: %1; color: black;"
                                               " border: 1px solid #606060; border-radius: 3px;"
                                               " margin: 2px 2px %2px 2px; padding: 0; }"
                                               "QPushButton:pressed { background: #a0a0a0; }"
                                               "QPushButton:disabled { background: #9c9c9c;"
                                               " color: %3; border-color: %4; }")
                                    .arg(digit ? Rgb(224, 224, 224) : Rgb(255, 255, 0))
                                    .arg(height / 15 - 25)
                                    .arg(LockedText, LockedBorder);
            QPushButton *key
                = lookButton(keypad, caption, lefts[col], tops[row], 450, height, css, keyLooks);
            key->setFont(digit ? Font("ＭＳ Ｐゴシック", 15.75, true)
                               : Font("ＭＳ Ｐゴシック", 8.25));
            CommandButton1[static_cast<size_t>(index)] = key;
            connect(key, &QPushButton::clicked, this, [this, index] {
                Operate({OperatorAction::Kind::KeypadKey, index});
            });
        }
    }
}

void frmCtl::buildOperationControls()
{
    buildStepButtons();
    buildTapeGroup();
    buildBacklightGroup();
    buildScrollFrame();
    buildLateNightBox();
    Command4 = button(this, QStringLiteral("設定..."), 3450, 2250, 840, 300);
    Command8 = button(this, QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), 4290, 2250, 870, 300);
    connect(Command4, &QPushButton::clicked, this,
            [this] { Operate({OperatorAction::Kind::Options}); });
    connect(Command8, &QPushButton::clicked, this,
            [this] { Operate({OperatorAction::Kind::Version}); });

    Check4 = button(this, QStringLiteral(">>"), 4935, 45, 330, 300, graphical(Rgb(192, 192, 192)));
    Check4->setCheckable(true);
    Check4->setToolTip(QStringLiteral("整理券プレビューを開きます"));
    connect(Check4, &QPushButton::clicked, this, [this] { Check4_Click(); });
}

// 表示消去 and the data step buttons.
void frmCtl::buildStepButtons()
{
    const QString yellow = colouredGraphical(Rgb(255, 255, 0));
    Check1 = button(this, QStringLiteral("表示消去"), 2130, 75, 1275, 375,
                    holdingToggle(Rgb(192, 192, 192), Rgb(128, 128, 128)));
    Check1->setCheckable(true);
    Check1->setEnabled(false);
    connect(Check1, &QPushButton::clicked, this, [this](bool on) {
        Operate({OperatorAction::Kind::DisplayClear, 0, on});
    });

    Looks looks;
    Command2[0]
        = lookButton(this, QStringLiteral("データ\n戻し"), 2070, 495, 645, 750, yellow, looks);
    Command2[1]
        = lookButton(this, QStringLiteral("データ\n送り"), 2730, 495, 690, 750, yellow, looks);
    for (int i = 0; i < 2; ++i) {
        Command2[static_cast<size_t>(i)]->setEnabled(false);
        connect(Command2[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] {
            Operate({OperatorAction::Kind::Step, i});
        });
    }
}

// The announcement tape's buttons.
void frmCtl::buildTapeGroup()
{
    grpM_Tape = new QGroupBox(QStringLiteral("音合使用不可"), this);
    Place(grpM_Tape, 2085, 1260, 1290, 1275);
    // A group's sheet is set at once: its controls take its font as they are made.
    grpM_Tape->setStyleSheet(
        QStringLiteral(
            "QGroupBox { background: %1; border: 1px solid #606060; margin-top: 0; padding-top: "
            "14px; }"
            "QGroupBox::title { subcontrol-origin: padding; left: 3px; top: 1px; color: %2; }")
            .arg(Rgb(150, 150, 150), Rgb(255, 255, 0)));
    grpM_Tape->setEnabled(false);
    const QString green = colouredGraphical(Rgb(0, 192, 0));
    Looks tapeLooks;
    cmdTapeBack
        = lookButton(grpM_Tape, QStringLiteral("戻し"), 75, 225, 585, 690, green, tapeLooks);
    cmdTapeNext
        = lookButton(grpM_Tape, QStringLiteral("送り"), 660, 225, 570, 690, green, tapeLooks);
    cmdTapeStop = button(grpM_Tape, QStringLiteral("■"), 75, 930, 585, 300);
    cmdTapeSet = button(grpM_Tape, QStringLiteral("調整"), 660, 930, 570, 300);
    for (QPushButton *b : {cmdTapeBack, cmdTapeNext, cmdTapeStop, cmdTapeSet})
        b->setEnabled(false);
    const std::pair<QPushButton *, OperatorAction::Kind> tapeButtons[]
        = {{cmdTapeNext, OperatorAction::Kind::TapeNext},
           {cmdTapeBack, OperatorAction::Kind::TapeBack},
           {cmdTapeStop, OperatorAction::Kind::TapeStop},
           {cmdTapeSet, OperatorAction::Kind::TapeAdjust}};
    for (const auto &[b, kind] : tapeButtons)
        connect(b, &QPushButton::clicked, this, [this, kind = kind] { Operate({kind}); });
}

void frmCtl::buildBacklightGroup()
{
    auto *frame2 = new QGroupBox(QStringLiteral("バックライト"), this);
    Place(frame2, 3465, 60, 1695, 720);
    frame2->setStyleSheet(QStringLiteral(
        "QGroupBox { background: black; border: 1px solid #808080; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; color: white; padding: 0 2px; "
        "}"));
    const char *captions[3] = {"OFF", "ON1", "ON2"};
    const QString fores[3] = {Rgb(0, 0, 0), Rgb(255, 0, 0), Rgb(0, 0, 255)};
    const int lefts[3] = {75, 615, 1140};
    m_backlightGroup.setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        QPushButton *b = button(frame2, QString::fromLatin1(captions[i]), lefts[i], 330, 510, 330,
                                graphical(Rgb(192, 192, 192), fores[i]));
        b->setCheckable(true);
        m_backlightGroup.addButton(b, i);
        Option4[static_cast<size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] {
            Operate({OperatorAction::Kind::Backlight, i});
        });
    }
    Option4[0]->setChecked(true);
}

// The scroll speed and pause, with their read-outs.
void frmCtl::buildScrollFrame()
{
    Frame6 = new QFrame(this);
    Place(Frame6, 3450, 780, 1725, 1410);
    paintBlack(Frame6);
    const QString readout
        = QStringLiteral("color: %1; background: black; border: 1px solid #c0c0c0;"
                         " padding-right: 2px;")
              .arg(Rgb(255, 192, 128));
    caption(Frame6, QStringLiteral("ｽｸﾛｰﾙ速度"), 60, 150, 975, 210, Qt::white);
    Label1[0] = label(Frame6, QStringLiteral("1"), 1050, 135, 570, 240, readout,
                      Qt::AlignRight | Qt::AlignVCenter);
    caption(Frame6, QStringLiteral("ｽｸﾛｰﾙ間隔"), 60, 645, 960, 210, Qt::white);
    Label1[1] = label(Frame6, QStringLiteral("0"), 1050, 615, 570, 240, readout,
                      Qt::AlignRight | Qt::AlignVCenter);
    const int sliderPlaces[2][4] = {{120, 405, 1440, 180}, {135, 900, 1410, 180}};
    const int maxima[2] = {2000, 3000};
    const int minima[2] = {1, 0};
    for (int i = 0; i < 2; ++i) {
        auto *bar = new QScrollBar(Qt::Horizontal, Frame6);
        Place(bar, sliderPlaces[i][0], sliderPlaces[i][1], sliderPlaces[i][2], sliderPlaces[i][3]);
        bar->setRange(minima[i], maxima[i]);
        // Mirrored, so that the largest value lies at the left end.
        bar->setLayoutDirection(Qt::RightToLeft);
        bar->setSingleStep(1);
        bar->setPageStep(i == 0 ? 100 : 250);
        bar->setValue(minima[i]);
        greyWhenLocked(bar);
        HScroll1[static_cast<size_t>(i)] = bar;
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { HScroll1_Change(i); });
    }
}

void frmCtl::buildLateNightBox()
{
    Check2 = new QCheckBox(QStringLiteral("深夜料金"), Frame6);
    Place(Check2, 105, 1125, 1515, 270);
    // By palette, so that the box keeps its indicator.
    Check2->setAutoFillBackground(true);
    QPalette lateNight = Check2->palette();
    lateNight.setColor(QPalette::Window, QColor(0, 0, 128));
    lateNight.setColor(QPalette::Button, QColor(0, 0, 128));
    lateNight.setColor(QPalette::WindowText, QColor(255, 255, 192));
    lateNight.setColor(QPalette::Base, Qt::white);
    lateNight.setColor(QPalette::Disabled, QPalette::WindowText, QColor(LockedText));
    Check2->setPalette(lateNight);
    Check2->setContentsMargins(2, 0, 0, 0);
}

void frmCtl::applyStyleSheets()
{
    for (QWidget *w : findChildren<QWidget *>()) {
        const QVariant css = w->property(PendingSheet);
        if (css.isValid()) {
            w->setStyleSheet(css.toString());
            w->setProperty(PendingSheet, QVariant());
        }
    }
}

void frmCtl::buildPreviewPane()
{
    Label4 = caption(this, QStringLiteral("整理券プレビュー"), 5370, 135, 1350, 225, Qt::white,
                     false, Qt::AlignLeft | Qt::AlignVCenter);
    picSeirikenPrev = new SeirikenPreviewBox(this);
    Place(picSeirikenPrev, 5415, 390, 3300, 1395);
    picSeirikenPrev->SizePreview(3300 / 15, 1395 / 15);
    Combo1 = new QComboBox(this);
    Place(Combo1, 5430, 2160, 3000, 300);
    showPreviewPane(false);
}

void frmCtl::showPreviewPane(bool open)
{
    // Closed, the pane lies outside the window: hidden as well, it is not laid out, and the
    // focus does not go to it.
    for (QWidget *w : {static_cast<QWidget *>(Label4), static_cast<QWidget *>(picSeirikenPrev),
                       static_cast<QWidget *>(Combo1)})
        w->setVisible(open);
}

} // namespace fb
