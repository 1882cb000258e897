/*
 * Builds the options page for the digit colours and the information digits, and ties its widgets
 * to the settings. The constructor builds both frames first, then connects and binds the widgets
 * they created, and finally sets which of them are enabled. Colours are copied to the settings
 * after a successful pick, and the owner of the sample digits is told through samplesChanged.
 * refresh reloads the widgets from the settings and then repeats the enabling and the
 * notification.
 */
#include "DigitPage.h"

#include "settings/ColorButton.h"
#include "settings/OptionWidgets.h"
#include "settings/WrapToggle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace fb {

DigitPage::DigitPage(OptionContext &context, QWidget *parent)
    : OptionPage(QString::fromUtf8("デジタル部品と情報用数字"), context, parent)
{
    auto *page = new QVBoxLayout(this);
    // The two builders fill Command8, Check3 and Combo4, so they must run before the connections
    // and bindings below use those pointers.
    page->addWidget(buildColourFrame());
    page->addWidget(buildInfoFrame());
    page->addStretch(1);

    for (int i = 0; i < 3; ++i)
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    // The order must match the captions in buildInfoFrame, because entry i is bound to Check3[i]
    // and Combo4[i]; refresh repeats the same order.
    InfoDigitOption *options[4] = {&settings().InfoStopOrder, &settings().InfoTicketNo,
                                   &settings().InfoRouteNo, &settings().InfoDataColumn};
    for (int i = 0; i < 4; ++i) {
        // Passing applyRules lets a change of the check box update the enabled state of the lists
        // that depend on it.
        bindCheck(Check3[i], options[i]->Check, [this] { applyRules(); });
        bindIndex(Combo4[i], options[i]->Slot);
    }
    // The fifth entries do not form a pair: Check3[4] belongs to the stop order, while Combo4[4]
    // chooses the data column for the fourth option.
    bindCheck(Check3[4], settings().InfoCountFromZero);
    bindIndex(Combo4[4], settings().InfoDataColumn.Column);
    applyRules();
}

QWidget *DigitPage::buildColourFrame()
{
    Frame5[0] = new QGroupBox(
        QString::fromUtf8(
            "デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"),
        this);
    auto *grid = new QGridLayout(Frame5[0]);
    grid->setVerticalSpacing(3);
    const char *captions[3] = {"背景色：", "未発光時の文字色：", "発光時の文字色："};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(label(captions[i], Frame5[0]), i, 0, Qt::AlignRight);
        Command8[i] = new ColorButton(Frame5[0]);
        grid->addWidget(Command8[i], i, 1);
    }
    grid->setColumnMinimumWidth(2, 30);
    grid->addWidget(label("プレビュー", Frame5[0]), 0, 3, Qt::AlignLeft | Qt::AlignBottom);
    // Three digit cells of 13 × 20 pixels and their margins.
    SampleDigitHost = new QWidget(Frame5[0]);
    // Three cells of 13 pixels take 39 of the 52, which leaves 13 for the margins.
    SampleDigitHost->setFixedSize(52, 20);
    grid->addWidget(SampleDigitHost, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    grid->setColumnStretch(4, 1);
    return Frame5[0];
}

QWidget *DigitPage::buildInfoFrame()
{
    Frame5[1] = new QGroupBox(QString::fromUtf8("情報用数字の設定"), this);
    QWidget *f = Frame5[1];
    auto *box = new QVBoxLayout(f);
    box->setSpacing(3);
    const char *captions[4]
        = {"停留所の順番（区間・個数）を、", "整理券番号を、", "系統番号を、", "データの"};
    for (int i = 0; i < 4; ++i)
        Check3[i] = new QCheckBox(QString::fromUtf8(captions[i]), f);
    Check3[4] = new QCheckBox(QString::fromUtf8("0から数える"), f);
    // Slot lists run to 40, the number of digits that the stepping and route setting code
    // addresses on the board.
    for (int i = 0; i < 4; ++i)
        Combo4[i] = numberList(40, f);
    Combo4[4] = numberList(150, f);

    // The first three options share one row layout; only the stop order also carries the
    // count-from-zero box.
    for (int i = 0; i < 3; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(Check3[i]);
        row->addWidget(Combo4[i]);
        row->addWidget(label("コマ目に表示する。", f));
        if (i == 0) {
            row->addSpacing(12);
            row->addWidget(Check3[4]);
        }
        row->addStretch(1);
        box->addLayout(row);
    }
    // The fourth option gets its own row because its sentence names the column first, so Combo4[4]
    // stands before the slot list Combo4[3].
    auto *column = new QHBoxLayout;
    column->setSpacing(2);
    column->addWidget(Check3[3]);
    column->addWidget(Combo4[4]);
    column->addWidget(label("列目の値を、", f));
    column->addWidget(Combo4[3]);
    column->addWidget(label("コマ目に表示する。", f));
    column->addStretch(1);
    box->addLayout(column);

    auto *note = label("デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定して"
                       "ください。また、これら情報用数字は運賃の表示よりも優先されます。",
                       f);
    note->setWordWrap(true);
    box->addWidget(note);
    return f;
}

void DigitPage::refresh()
{
    Command8[0]->SetColor(settings().DigitBackColor);
    Command8[1]->SetColor(settings().DigitUnlitColor);
    Command8[2]->SetColor(settings().DigitLitColor);
    const InfoDigitOption *options[4] = {&settings().InfoStopOrder, &settings().InfoTicketNo,
                                         &settings().InfoRouteNo, &settings().InfoDataColumn};
    for (int i = 0; i < 4; ++i) {
        showCheck(Check3[i], options[i]->Check);
        showIndex(Combo4[i], options[i]->Slot);
    }
    showCheck(Check3[4], settings().InfoCountFromZero);
    showIndex(Combo4[4], settings().InfoDataColumn.Column);
    // Reads the check boxes, so it has to follow the loop that shows their new states.
    applyRules();
    notifySamples();
}

// Changes only whether widgets can be used; the values of disabled ones stay as they are. The
// first and fourth check boxes each govern two widgets.
void DigitPage::applyRules()
{
    Combo4[0]->setEnabled(Check3[0]->isChecked());
    Check3[4]->setEnabled(Check3[0]->isChecked());
    Combo4[1]->setEnabled(Check3[1]->isChecked());
    Combo4[2]->setEnabled(Check3[2]->isChecked());
    Combo4[3]->setEnabled(Check3[3]->isChecked());
    Combo4[4]->setEnabled(Check3[3]->isChecked());
}

void DigitPage::Command8_Click(int index)
{
    if (m_context.GetBtnColor(*Command8[index])) {
        // Indexed like Command8: background, unlit, lit. The setting is written before the
        // notification below, so the listener finds the new colour there.
        ColorRef *fields[3]
            = {&settings().DigitBackColor, &settings().DigitUnlitColor, &settings().DigitLitColor};
        *fields[index] = Command8[index]->Color();
    }
    // Runs after a cancelled pick too, in which case the settings are unchanged.
    notifySamples();
}

void DigitPage::notifySamples()
{
    // Calling an empty std::function would throw, so the page also works with no listener set.
    if (samplesChanged)
        samplesChanged();
}

} // namespace fb
