/*
 * Builds the options page that picks the sound files and how they play, and keeps it in step with
 * Settings. The constructor lays out two rows and two alternative frames, then passes the finished
 * controls to the bind helpers, so the frames must exist before the binding. refresh() shows the
 * same fields in the same controls again. One index ties together a path box, its browse button
 * and its SelectSound entry.
 */
#include "SoundPage.h"

#include "settings/OptionWidgets.h"
#include "settings/WrapToggle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fb {

namespace {

// Puts the synchronous choice in buttons[0] and the other in buttons[1]. Qt makes radio buttons
// under one parent exclude each other, so this inner frame keeps the pair independent of the
// Option2 pair in the outer frame.
QGroupBox *playFrame(std::array<QRadioButton *, 2> &buttons, const char *sync, const char *async,
                     QWidget *parent)
{
    auto *frame = new QGroupBox(QString::fromUtf8("再生方法"), parent);
    auto *box = new QVBoxLayout(frame);
    box->setContentsMargins(6, 0, 6, 2);
    box->setSpacing(1);
    buttons[0] = new WrapRadioButton(QString::fromUtf8(sync), frame);
    buttons[1] = new WrapRadioButton(QString::fromUtf8(async), frame);
    box->addWidget(buttons[0]);
    box->addWidget(buttons[1]);
    return frame;
}

} // namespace

SoundPage::SoundPage(OptionContext &context, QWidget *parent)
    : OptionPage(
        QString::fromUtf8("サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）"),
        context, parent)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(6, 4, 6, 4);
    page->setSpacing(3);
    auto *top = new QHBoxLayout;
    auto *rows = new QGridLayout;
    rows->setVerticalSpacing(2);
    addSoundRow(0, this, rows, 0, label("系統設定時のサウンド：", this));
    addSoundRow(1, this, rows, 1, label("リセット時のサウンド：", this));
    top->addLayout(rows, 1);

    auto *switches = new QVBoxLayout;
    switches->setSpacing(2);
    Option5[1] = new QPushButton(QString::fromUtf8("送り・戻し時のサウンド..."), this);
    Option5[0] = new QPushButton(QString::fromUtf8("放送前のサウンド..."), this);
    // Index 1 is the step sound and 0 the pre-broadcast sound, as in Frame2; going through 1 first
    // puts the step button on top.
    for (int i : {1, 0}) {
        Option5[i]->setCheckable(true);
        Option5[i]->setFixedHeight(21);
        switches->addWidget(Option5[i]);
        connect(Option5[i], &QPushButton::clicked, this, [this, i] { Option5_Click(i); });
    }
    groupButtons({Option5[0], Option5[1]});
    top->addLayout(switches);
    page->addLayout(top);

    // Both frames share one place: only the chosen one is shown.
    Frame2[0] = buildPreBroadcastFrame();
    Frame2[1] = buildStepFrame();
    page->addWidget(Frame2[0]);
    page->addWidget(Frame2[1]);
    auto *note = label("「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので"
                       "、あらかじめご了承ください。",
                       this);
    note->setWordWrap(true);
    page->addWidget(note);
    page->addStretch(1);

    // Slots 0 and 1 come from the top rows, 3 to 6 from the pre-broadcast frame and 7 to 10 from
    // the step frame. Slot 2 gets no row, hence the null test.
    for (int i = 0; i < 11; ++i)
        if (txtSelectSound[i])
            bindText(txtSelectSound[i], settings().SelectSound[i]);
    bindChoice(stepSync(), settings().StepSoundSync);
    bindChoice(preBroadcastSync(), settings().PreBroadcastSync);
    bindChoice(stepBy(), settings().StepSoundByColumn);
    bindChoice(preBroadcastBy(), settings().PreBroadcastByFlag);
    bindIndex(Combo1, settings().StepSoundColumn);

    // setChecked() does not emit clicked, so the handler is called by hand; otherwise neither
    // frame would be hidden at first.
    Option5[1]->setChecked(true);
    Option5_Click(1);
}

// The caption can be a label or a radio button heading the row. The click handler captures index
// by value because it runs after this call has returned.
void SoundPage::addSoundRow(int index, QWidget *parent, QGridLayout *grid, int row,
                            QWidget *caption)
{
    txtSelectSound[index] = new QLineEdit(parent);
    cmdSelectSound[index] = new QPushButton(QStringLiteral("..."), parent);
    txtSelectSound[index]->setFixedHeight(21);
    showPathInToolTip(txtSelectSound[index]);
    cmdSelectSound[index]->setFixedSize(27, 21);
    grid->addWidget(caption, row, 0);
    grid->addWidget(txtSelectSound[index], row, 1);
    grid->addWidget(cmdSelectSound[index], row, 2);
    grid->setColumnStretch(1, 1);
    connect(cmdSelectSound[index], &QPushButton::clicked, this,
            [this, index] { cmdSelectSound_Click(index); });
}

// Case i takes slot firstIndex + i and row firstRow + i: with 8 and 1, the cases fill slots 8, 9
// and 10 in rows 1, 2 and 3.
void SoundPage::addCaseRows(int firstIndex, QWidget *parent, QGridLayout *grid, int firstRow)
{
    const char *cases[3] = {"「1」の場合", "「2」の場合", "「3」の場合"};
    for (int i = 0; i < 3; ++i)
        addSoundRow(firstIndex + i, parent, grid, firstRow + i, label(cases[i], parent));
}

QGroupBox *SoundPage::buildStepFrame()
{
    auto *frame = new QGroupBox(QString::fromUtf8("送り・戻し時のサウンド"), this);
    auto *box = new QVBoxLayout(frame);
    box->setContentsMargins(6, 0, 6, 2);
    box->setSpacing(2);
    Frame8 = playFrame(Option6, "同期再生(サウンドが完全に再生された後で運賃切り替え)",
                       "非同期再生(サウンドを再生しながら運賃切り替え)", frame);
    box->addWidget(Frame8);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    Option2[0] = new WrapRadioButton(QString::fromUtf8("常に右記のサウンドを鳴らす"), frame);
    addSoundRow(7, frame, grid, 0, Option2[0]);
    Option2[1] = new WrapRadioButton(
        QString::fromUtf8("運賃データ(*.hy3)"
                          "の特定の列のデータから判断して、以下の指定したサウンドを鳴らす（指定した"
                          "列のデータの内容が1～3以外の場合はサウンドは鳴りません）"),
        frame);
    box->addLayout(grid);
    box->addWidget(Option2[1]);
    grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    auto *column = new QHBoxLayout;
    column->setSpacing(2);
    column->addWidget(label("運賃データの", frame));
    // The 150 equals ColumnCount in mdlIniIo.cpp, against which a loaded StepSoundColumn is
    // checked; change both together.
    Combo1 = numberList(150, frame);
    Combo1->setFixedHeight(21);
    column->addWidget(Combo1);
    column->addWidget(label("列目", frame));
    column->addWidget(label("のデータが、", frame));
    column->addStretch(1);
    // The column chooser spans all three grid columns of row 0, so the case rows start at row 1.
    grid->addLayout(column, 0, 0, 1, 3);
    addCaseRows(8, frame, grid, 1);
    box->addLayout(grid);
    box->addStretch(1);
    return frame;
}

// Parallel to buildStepFrame(), with slots 3 to 6, Option7 and the second Option2 pair. There is
// no column list here, so the case rows start at row 0.
QGroupBox *SoundPage::buildPreBroadcastFrame()
{
    auto *frame = new QGroupBox(
        QString::fromUtf8(
            "放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。"),
        this);
    auto *box = new QVBoxLayout(frame);
    box->setContentsMargins(6, 0, 6, 2);
    box->setSpacing(2);
    Frame9 = playFrame(Option7, "同期再生(サウンドが完全に再生された後で放送開始)",
                       "非同期再生(サウンドを再生しながら放送開始)", frame);
    box->addWidget(Frame9);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    Option2[2] = new WrapRadioButton(QString::fromUtf8("常に右記のサウンドを鳴らす"), frame);
    addSoundRow(3, frame, grid, 0, Option2[2]);
    Option2[3] = new WrapRadioButton(
        QString::fromUtf8("放送データ(*.Tp.csv)"
                          "内のフラグから判断して、以下の指定したサウンドを鳴らす（フラグの内容が1"
                          "～3以外の場合はサウンドは鳴りません）"),
        frame);
    box->addLayout(grid);
    box->addWidget(Option2[3]);
    grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    addCaseRows(4, frame, grid, 0);
    box->addLayout(grid);
    box->addStretch(1);
    return frame;
}

// Must pair each control with the same field as the constructor does; a binding added there needs
// its line here too, or the control would go on showing an old value.
void SoundPage::refresh()
{
    for (int i = 0; i < 11; ++i)
        if (txtSelectSound[i])
            showText(txtSelectSound[i], settings().SelectSound[i]);
    showChoice(stepSync(), settings().StepSoundSync);
    showChoice(preBroadcastSync(), settings().PreBroadcastSync);
    showChoice(stepBy(), settings().StepSoundByColumn);
    showChoice(preBroadcastBy(), settings().PreBroadcastByFlag);
    showIndex(Combo1, settings().StepSoundColumn);
}

void SoundPage::cmdSelectSound_Click(int index)
{
    const std::string path = m_context.pickFile("サウンドの選択",
                                                filterPairs({{"Waveサウンド(*.wav)", "*.wav"},
                                                             {"MP3サウンド(*.mp3)", "*.mp3"},
                                                             {"MIDIシーケンス(*.mid)", "*.mid"}}));
    // An empty path leaves the box as it was. This method writes no setting itself, only the box
    // that was given to bindText().
    if (!path.empty())
        txtSelectSound[index]->setText(QString::fromStdString(path));
}

// Takes only 0 or 1, so that 1 - index is the other frame. That one is hidden first, so a switch
// does not show both at once.
void SoundPage::Option5_Click(int index)
{
    Frame2[1 - index]->hide();
    Frame2[index]->show();
}

} // namespace fb
