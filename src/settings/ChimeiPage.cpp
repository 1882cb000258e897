/*
 * Builds the options page for the stop-name colours and font, and keeps its widgets in step with
 * the shared settings. The combo box and check box are bound to their settings once in the
 * constructor, whereas the two colours are written by the click handler after a colour has been
 * picked. refresh goes the other way and shows the current settings in the widgets.
 */
#include "ChimeiPage.h"

#include "settings/ColorButton.h"
#include "settings/WrapToggle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace fb {

ChimeiPage::ChimeiPage(OptionContext &context, QWidget *parent)
    : OptionPage(QString::fromUtf8("停名の設定"), context, parent)
{
    auto *grid = new QGridLayout(this);
    grid->setVerticalSpacing(8);
    const char *captions[2] = {"背景色：", "文字色："};
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), this), i, 0, Qt::AlignRight);
        Command9[i] = new ColorButton(this);
        grid->addWidget(Command9[i], i, 1, Qt::AlignLeft);
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        connect(Command9[i], &QPushButton::clicked, this, [this, i] { Command9_Click(i); });
    }
    grid->addWidget(new QLabel(QString::fromUtf8("フォントオプション："), this), 2, 0,
                    Qt::AlignRight);
    Combo3 = new QComboBox(this);
    for (const char *item : {"ゴシック体", "明朝体", "漢字はゴシック、それ以外は明朝",
                             "漢字は明朝、それ以外はゴシック", "英数字はゴシック、それ以外は明朝"})
        Combo3->addItem(QString::fromUtf8(item));
    // QComboBox selects the first item added to an empty list; this clears that selection before
    // the binding below.
    Combo3->setCurrentIndex(-1);
    grid->addWidget(Combo3, 2, 1, Qt::AlignLeft);
    Check4 = new WrapCheckBox(QString::fromUtf8("太字（表示の不具合はサポート対象外）"), this);
    grid->addWidget(Check4, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);

    bindIndex(Combo3, settings().ChimeiFontMode);
    bindCheck(Check4, settings().ChimeiBold);
}

void ChimeiPage::refresh()
{
    Command9[0]->SetColor(settings().ChimeiBackColor);
    Command9[1]->SetColor(settings().ChimeiForeColor);
    showIndex(Combo3, settings().ChimeiFontMode);
    showCheck(Check4, settings().ChimeiBold);
}

void ChimeiPage::Command9_Click(int index)
{
    // The setting changes only when the picker reports success. Index 0 is the background and 1
    // the text colour, the order refresh uses too.
    if (m_context.GetBtnColor(*Command9[index]))
        (index == 0 ? settings().ChimeiBackColor : settings().ChimeiForeColor)
            = Command9[index]->Color();
}

} // namespace fb
