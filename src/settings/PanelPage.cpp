/*
 * Builds the option page for the ticket number display and the panel pictures, and keeps its
 * controls in step with settings(). The constructor creates the controls, binds them to their
 * fields and then applies the rules that enable or show parts of the page. refresh goes the other
 * way, from the settings to the controls, and ends with the same rules. Colours and picture files
 * are picked through m_context in the click handlers.
 */
#include "PanelPage.h"

#include "settings/ColorButton.h"
#include "settings/OptionWidgets.h"
#include "settings/WrapToggle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fb {

namespace {

// Option3 buttons per backlight state (OFF, ON1, ON2): the built-in one, then the user one.
constexpr int BuiltInButton[3] = {7, 3, 4};
// The pairs are 7 and 6, 3 and 2, 4 and 5, with no common offset, so a state's buttons must be
// looked up through these arrays. Option3[0] and Option3[1] are the two mode buttons and belong to
// no state.
constexpr int UserButton[3] = {6, 2, 5};

} // namespace

PanelPage::PanelPage(OptionContext &context, QWidget *parent)
    : OptionPage(QString::fromUtf8("パネルと整理券番号表示"), context, parent)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(6, 4, 6, 4);
    page->setSpacing(3);
    // Check1 is a child of the page and not of Frame3, because applyRules disables Frame3 when it
    // is off; inside the frame it could not be switched on again.
    Check1 = new WrapCheckBox(QString::fromUtf8("整理券番号自動表示機能を使用"), this);
    page->addWidget(Check1);
    page->addWidget(buildTicketFrame());
    page->addWidget(buildPanelFrame());
    page->addStretch(1);

    auto *note
        = wrappedLabel("※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの"
                       "場合、はみ出た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上"
                       "から表示され、余白部分はグレーになりますのでご注意ください。",
                       this);
    // Without this the label does not paint its background, and the yellow set in the palette
    // below would not show.
    note->setAutoFillBackground(true);
    QPalette yellow = note->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
    note->setPalette(yellow);
    note->setMargin(2);
    page->addWidget(note);

    // Binding has to follow the two build calls, which create the controls that these pointers
    // name. The controls that decide what is enabled or visible also pass applyRules as their
    // callback.
    bindCheck(Check1, settings().AutoTicketNumbers, [this] { applyRules(); });
    // The index is captured by value because the click comes long after the loop variable is gone.
    for (int i = 0; i < 3; ++i)
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    bindIndex(Combo2, settings().TicketNumberStyle);
    bindCheck(Check2, settings().TicketNumberZeroPad);
    bindChoice(assignChoice(), settings().PanelAssignMode, [this] { applyRules(); });
    for (int state = 0; state < 3; ++state) {
        bindChoice(sourceChoice(state), settings().PanelSource[state], [this] { applyRules(); });
        bindText(txtSelectPanel[state], settings().UserPanelFile[state]);
        connect(Command6[state], &QPushButton::clicked, this,
                [this, state] { Command6_Click(state); });
    }
    // Sets the first state of the frames without waiting for a control to change.
    applyRules();
}

// Lays out Frame3 as two equal columns under a note that spans both: the three colour buttons on
// the left, the number style and zero padding on the right. Frame3 is a member so that applyRules
// can disable all of it at once.
QWidget *PanelPage::buildTicketFrame()
{
    Frame3 = new QGroupBox(this);
    auto *grid = new QGridLayout(Frame3);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    grid->addWidget(
        wrappedLabel(
            "※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。",
            Frame3),
        0, 0, 1, 2);
    grid->addWidget(wrappedLabel("整理券番号のバックライトカラー(文字色)", Frame3), 1, 0);
    auto *colours = new QHBoxLayout;
    // Each caption close to its own button and clear of the one before.
    colours->setSpacing(3);
    const char *captions[3] = {"OFF：", "ON1：", "ON2："};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            colours->addSpacing(10);
        colours->addWidget(new QLabel(QString::fromUtf8(captions[i]), Frame3));
        Command5[i] = new ColorButton(Frame3);
        colours->addWidget(Command5[i]);
    }
    colours->addStretch(1);
    grid->addLayout(colours, 2, 0);
    grid->addWidget(wrappedLabel("整理券番号表示設定", Frame3), 1, 1);
    Combo2 = new QComboBox(Frame3);
    // Needs Combo2 to exist, and fills it before the constructor binds its index.
    AddComboItem();
    grid->addWidget(Combo2, 2, 1);
    Check2 = new WrapCheckBox(QString::fromUtf8("数字が1桁の番号は頭に0を付け足す"), Frame3);
    grid->addWidget(Check2, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return Frame3;
}

// Puts the two mode buttons above a row of three frames, one per backlight state. Each Frame6
// holds the source buttons, path box and browse button of its state, so applyRules can hide them
// together by hiding the frame.
QWidget *PanelPage::buildPanelFrame()
{
    Frame4 = new QGroupBox(QString::fromUtf8("本体パネル"), this);
    auto *box = new QVBoxLayout(Frame4);
    box->setContentsMargins(6, 2, 6, 4);
    box->setSpacing(2);
    Option3[0]
        = new WrapRadioButton(QString::fromUtf8("内蔵しているパネルを自動で割り当てる"), Frame4);
    Option3[1] = new WrapRadioButton(QString::fromUtf8("個別に設定する"), Frame4);
    auto *modes = new QHBoxLayout;
    modes->addWidget(Option3[0]);
    modes->addWidget(Option3[1]);
    modes->addStretch(1);
    box->addLayout(modes);
    auto *states = new QHBoxLayout;
    states->setSpacing(4);
    const char *captions[3] = {"バックライトOFF時の画像：", "ON1の画像：", "ON2の画像："};
    for (int state = 0; state < 3; ++state) {
        Frame6[state] = new QGroupBox(QString::fromUtf8(captions[state]), Frame4);
        auto *grid = new QGridLayout(Frame6[state]);
        grid->setContentsMargins(4, 2, 4, 4);
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(2);
        // Qt makes radio buttons with the same parent exclusive, so each pair has its own Frame6
        // as parent. Placed directly in Frame4, a choice for ON1 would clear the one made for OFF.
        Option3[BuiltInButton[state]] = new QRadioButton(QString::fromUtf8("内蔵"), Frame6[state]);
        Option3[UserButton[state]]
            = new QRadioButton(QString::fromUtf8("ユーザーパネル"), Frame6[state]);
        txtSelectPanel[state] = new QLineEdit(Frame6[state]);
        Command6[state] = new QPushButton(QStringLiteral("..."), Frame6[state]);
        txtSelectPanel[state]->setFixedHeight(21);
        showPathInToolTip(txtSelectPanel[state]);
        Command6[state]->setFixedSize(27, 21);
        grid->addWidget(Option3[BuiltInButton[state]], 0, 0, 1, 2);
        grid->addWidget(Option3[UserButton[state]], 1, 0, 1, 2);
        grid->addWidget(txtSelectPanel[state], 2, 0);
        grid->addWidget(Command6[state], 2, 1);
        states->addWidget(Frame6[state], 1);
    }
    box->addLayout(states);
    return Frame4;
}

// The position in this list is the number held in TicketNumberStyle: 0 is the plain "1,2,3... 40"
// and 11 the last entry. Inserting or reordering entries would change the meaning of values
// already stored.
void PanelPage::AddComboItem()
{
    const char *items[12]
        = {"1,2,3... 40 （既定の表示）", "0,1,2... 39",           "「なし」、1,2... 39",
           "「なし」、2,3... 40",        "「無券」、1,2... 39",   "「無券」、2,3... 40",
           "「券なし」、1,2... 39",      "「券なし」、2,3... 40", "「券無し」、1,2... 39",
           "「券無し」、2,3... 40",      "(無地)、1,2... 39",     "(無地)、2,3... 40"};
    for (const char *item : items)
        Combo2->addItem(QString::fromUtf8(item));
    Combo2->setCurrentIndex(0);
}

// Pairs each button with the value it stands for in PanelAssignMode. The constructor and refresh
// both use this, so binding and showing cannot disagree.
ChoiceButtons PanelPage::assignChoice() const
{
    return {{Option3[0], 0}, {Option3[1], 1}};
}

// The same for one backlight state, from 0 to 2: state 1 gives Option3[3] for the built-in picture
// and Option3[2] for the user's. The buttons must have been built first.
ChoiceButtons PanelPage::sourceChoice(int state) const
{
    return {{Option3[BuiltInButton[state]], 0}, {Option3[UserButton[state]], 1}};
}

void PanelPage::refresh()
{
    showCheck(Check1, settings().AutoTicketNumbers);
    for (int i = 0; i < 3; ++i)
        Command5[i]->SetColor(settings().TicketNumberColor[i]);
    showIndex(Combo2, settings().TicketNumberStyle);
    showCheck(Check2, settings().TicketNumberZeroPad);
    showChoice(assignChoice(), settings().PanelAssignMode);
    for (int state = 0; state < 3; ++state) {
        showChoice(sourceChoice(state), settings().PanelSource[state]);
        showText(txtSelectPanel[state], settings().UserPanelFile[state]);
    }
    // Called in any case, so the frames match the settings even if no control reported a change.
    applyRules();
}

void PanelPage::applyRules()
{
    Frame3->setEnabled(Check1->isChecked());
    // Tests the automatic button only, so the three frames also show when neither mode button is
    // on. Hiding them leaves their choices and paths as they were.
    const bool individual = !Option3[0]->isChecked();
    for (QGroupBox *frame : Frame6) {
        frame->setVisible(individual);
        frame->setEnabled(individual);
    }
}

void PanelPage::Command5_Click(int index)
{
    // The new colour is read back from the button, and a false result leaves the setting alone.
    if (m_context.GetBtnColor(*Command5[index]))
        settings().TicketNumberColor[index] = Command5[index]->Color();
}

void PanelPage::Command6_Click(int index)
{
    const std::string path = m_context.pickFile("パネル画像の選択",
                                                filterPairs({{"ビットマップ(*.bmp)", "*.bmp"},
                                                             {"GIF画像(*.gif)", "*.gif"},
                                                             {"JPEG画像(*.jpg)", "*.jpg"}}));
    // An empty path leaves the box as it was. Only the box is written here; the setting relies on
    // the bindText call in the constructor.
    if (!path.empty())
        txtSelectPanel[index]->setText(QString::fromStdString(path));
}

} // namespace fb
