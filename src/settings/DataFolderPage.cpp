/*
 * Builds the options page for the two data folders, with index 0 for fare data and 1 for
 * announcement data in every array. Each edit is bound to its setting in the constructor, and
 * refresh shows the settings in the edits again. The click handlers work on the edits and leave
 * the settings themselves alone.
 */
#include "DataFolderPage.h"

#include "settings/WrapPushButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fb {

DataFolderPage::DataFolderPage(OptionContext &context, QWidget *parent)
    : OptionPage(QString::fromUtf8("運賃データと放送用データ"), context, parent)
{
    const char *headings[2]
        = {"運賃データ(*.hy3)のあるフォルダー：", "放送用データ(*****Tp.csv)のあるフォルダー："};
    const char *openers[2] = {"上記運賃データの場所をエクスプローラで開く",
                              "上記放送用データの場所をエクスプローラで開く"};
    // Same order as the headings and opener captions, since one loop index picks from all three.
    std::string *fields[2] = {&settings().FareDataDir, &settings().TapeDataDir};

    auto *grid = new QGridLayout(this);
    grid->setVerticalSpacing(4);
    for (int i = 0; i < 2; ++i) {
        // Each folder takes four grid rows: heading, edit with its browse button, opener, and a
        // 16-pixel gap. The second block therefore starts at row 4.
        const int row = i * 4;
        auto *heading = new QLabel(QString::fromUtf8(headings[i]), this);
        heading->setWordWrap(true);
        Text2[i] = new QLineEdit(this);
        Command3[i] = new QPushButton(QStringLiteral("..."), this);
        Command3[i]->setFixedSize(27, 22);
        Command10[i] = new WrapPushButton(QString::fromUtf8(openers[i]), this);
        grid->addWidget(heading, row, 0, 1, 2);
        grid->addWidget(Text2[i], row + 1, 0);
        grid->addWidget(Command3[i], row + 1, 1);
        grid->addWidget(Command10[i], row + 2, 0, 1, 2, Qt::AlignLeft);
        grid->setRowMinimumHeight(row + 3, 16);
        bindText(Text2[i], *fields[i]);
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        connect(Command10[i], &QPushButton::clicked, this, [this, i] { Command10_Click(i); });
    }
    // Row 8 is the first one after both blocks; stretching it keeps them at the top.
    grid->setRowStretch(8, 1);
}

void DataFolderPage::refresh()
{
    showText(Text2[0], settings().FareDataDir);
    showText(Text2[1], settings().TapeDataDir);
}

void DataFolderPage::Command3_Click(int index)
{
    const std::string folder = m_context.GetPathString();
    // An empty result leaves the folder already entered untouched.
    if (!folder.empty())
        Text2[index]->setText(QString::fromStdString(folder));
}

void DataFolderPage::Command10_Click(int index)
{
    // Opens what the edit holds at this moment, including text just typed.
    m_context.openFolder(Text2[index]->text().toStdString());
}

} // namespace fb
