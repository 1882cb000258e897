/*
 * Runs the page that turns the ticket preview on, picks its plug-in and sets the ticket's date.
 * The constructor builds and binds the controls, and refresh() fills them from the settings.
 * Loading a plug-in, emptying the company list and asking for a date are callbacks assigned after
 * construction, so the handlers test them before calling. A picked plug-in file is stored only
 * once setPlgin accepts it, while text typed into the path box is stored at once.
 */
#include "PreviewPage.h"

#include "platform/MsgBox.h"
#include "settings/OptionWidgets.h"
#include "settings/WrapToggle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace fb {

PreviewPage::PreviewPage(OptionContext &context, QWidget *parent)
    : OptionPage(QString::fromUtf8("整理券プレビュー"), context, parent)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(6, 4, 6, 4);
    page->setSpacing(3);
    chkUseSeiriPrev = new WrapCheckBox(QString::fromUtf8("整理券プレビュー機能を使用する"), this);
    page->addWidget(chkUseSeiriPrev);
    page->addWidget(buildPluginFrame());
    page->addWidget(buildDateFrame());
    page->addStretch(1);

    // Made after both frames are built, because the bindings take the widgets' pointers.
    bindCheck(chkUseSeiriPrev, settings().UseTicketPreview, [this] { applyRules(); });
    bindText(txtSeiriPlgDir, settings().TicketPluginFile);
    // No rules are passed, since the date mode doesn't affect what is visible or enabled.
    bindChoice(dateChoice(), settings().TicketDateMode);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    applyRules();
}

QGroupBox *PreviewPage::buildPluginFrame()
{
    Frame10 = new QGroupBox(QString::fromUtf8("整理券プラグイン設定"), this);
    auto *grid = new QGridLayout(Frame10);
    grid->setVerticalSpacing(2);
    grid->addWidget(
        wrappedLabel(
            "整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）：",
            Frame10),
        0, 0, 1, 2);
    auto *path = new QHBoxLayout;
    path->setSpacing(2);
    txtSeiriPlgDir = new QLineEdit(Frame10);
    Command1 = new QPushButton(QStringLiteral("..."), Frame10);
    Command1->setFixedSize(27, 22);
    Command11 = new QPushButton(QString::fromUtf8("×"), Frame10);
    Command11->setFixedSize(22, 22);
    path->addWidget(txtSeiriPlgDir);
    path->addWidget(Command1);
    path->addWidget(Command11);
    grid->addLayout(path, 1, 0, 1, 2);
    grid->addWidget(wrappedLabel("上記プラグインのプロパティ：", Frame10), 2, 0);
    grid->addWidget(wrappedLabel("上記プラグインの特記事項：", Frame10), 2, 1);
    List1 = new QListWidget(Frame10);
    List1->setFixedHeight(56);
    txtPlginComment = new QPlainTextEdit(Frame10);
    // Read-only for the user; code can still change the text, as Command11_Click does.
    txtPlginComment->setReadOnly(true);
    txtPlginComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPlginComment->setFixedHeight(56);
    QPalette grey = txtPlginComment->palette();
    grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    txtPlginComment->setPalette(grey);
    grid->addWidget(List1, 3, 0);
    grid->addWidget(txtPlginComment, 3, 1);
    return Frame10;
}

QGroupBox *PreviewPage::buildDateFrame()
{
    Frame7 = new QGroupBox(
        QString::fromUtf8("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"),
        this);
    auto *box = new QVBoxLayout(Frame7);
    box->setSpacing(2);
    // The index in Option4 is also the value dateChoice() gives the button, and so what
    // TicketDateMode stores.
    Option4[0] = new WrapRadioButton(
        QString::fromUtf8("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"),
        Frame7);
    Option4[1] = new WrapRadioButton(
        QString::fromUtf8("システムの日付を使用（系統設定した時点の日付を保持）"), Frame7);
    box->addWidget(Option4[0]);
    box->addWidget(Option4[1]);
    auto *note = wrappedLabel("系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定す"
                              "るまで整理券の日付変更を行いません。",
                              Frame7);
    // Indented to read as a note on the option above it.
    note->setContentsMargins(20, 0, 0, 0);
    box->addWidget(note);
    auto *fixed = new QHBoxLayout;
    Option4[2] = new WrapRadioButton(QString::fromUtf8("右記の日付に固定"), Frame7);
    Label10 = new QLabel(Frame7);
    Label10->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label10->setAlignment(Qt::AlignCenter);
    Label10->setMinimumWidth(100);
    Command7 = new QPushButton(QString::fromUtf8("日付選択..."), Frame7);
    fixed->addWidget(Option4[2]);
    fixed->addWidget(Label10);
    fixed->addWidget(Command7);
    fixed->addStretch(1);
    box->addLayout(fixed);
    return Frame7;
}

void PreviewPage::refresh()
{
    showCheck(chkUseSeiriPrev, settings().UseTicketPreview);
    // Shows the path without loading anything; setPlgin is not called from here.
    showText(txtSeiriPlgDir, settings().TicketPluginFile);
    showChoice(dateChoice(), settings().TicketDateMode);
    // A label has no binding, so the date is copied here and in Command7_Click.
    Label10->setText(QString::fromStdString(settings().TicketFixedDate));
    applyRules();
}

void PreviewPage::applyRules()
{
    const bool on = chkUseSeiriPrev->isChecked();
    // Both frames follow the one check box; hiding them leaves the plug-in path and date settings
    // untouched.
    for (QGroupBox *frame : {Frame10, Frame7}) {
        frame->setVisible(on);
        frame->setEnabled(on);
    }
}

void PreviewPage::Command1_Click()
{
    const std::string path = m_context.pickFile(
        "プラグインの選択", filterPairs({{"整理券プラグイン(*.4SP)", "*.4SP"}}));
    // Cancelling returns before the company list is emptied, so the current state stays whole.
    if (path.empty())
        return;
    // Emptied before the attempt, which is why a failed load has to set the current plug-in again
    // below.
    if (clearCompanyList)
        clearCompanyList();
    // The path box is written only on success, and its binding then stores the path. After a
    // failure the box still holds the previous path, which the fallback reads.
    if (setPlgin && setPlgin(path)) {
        txtSeiriPlgDir->setText(QString::fromStdString(path));
        return;
    }
    // The plug-in in use stays: give the panel back its company names.
    const std::string current = txtSeiriPlgDir->text().toStdString();
    // With an empty box there is no earlier plug-in to return to, and the list stays empty.
    if (!current.empty() && setPlgin)
        setPlgin(current);
    m_context.msgBox.Show("指定したファイルはプラグインでないか、内容が不正です",
                          "プラグインロードエラー", MsgIcon::Critical, MsgButtons::Ok);
}

void PreviewPage::Command11_Click()
{
    // Clearing the box fires its binding, so TicketPluginFile becomes empty as well.
    txtSeiriPlgDir->clear();
    List1->clear();
    txtPlginComment->clear();
}

void PreviewPage::Command7_Click()
{
    int year = 0, month = 0, day = 0;
    // Without a picker, or when it returns false, the old date is kept.
    if (!pickDate || !pickDate(year, month, day))
        return;
    char text[32];
    // Month and day are padded to two digits: 2024, 3, 5 becomes "2024/03/05".
    std::snprintf(text, sizeof text, "%d/%02d/%02d", year, month, day);
    // Stored directly, as no control is bound to this field. The date mode is not changed, so
    // picking a date doesn't select the fixed-date option.
    settings().TicketFixedDate = text;
    Label10->setText(QString::fromUtf8(text));
}

} // namespace fb
