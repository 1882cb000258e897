/*
 * Builds the options dialog, sizes it around its six pages and carries calls between the pages and
 * the outside hooks. The constructor creates the pages, links their callbacks, lays everything
 * out, loads the controls from the Settings and opens the first page, in that order. The callbacks
 * look up the dialog's hooks only when they run, so a hook may be set after construction or stay
 * empty. OK calls the onOk hook and then hides the dialog.
 */
#include "frmOption.h"

#include "settings/ChimeiPage.h"
#include "settings/DataFolderPage.h"
#include "settings/DigitPage.h"
#include "settings/OptionBinding.h"
#include "settings/PanelPage.h"
#include "settings/PreviewPage.h"
#include "settings/SoundPage.h"
#include "settings/WrapPushButton.h"

#include <QCloseEvent>
#include <QPushButton>

#include <algorithm>

namespace fb {

namespace {

// Pixel sizes of the layout: page buttons 1250 × 833 twips, pages 8000 × 5000, client area
// 9570 × 5610.
constexpr int ButtonWidth = 83;
// At 15 twips to the pixel 833 gives 55 and 8000 gives 533, with fractions dropped.
constexpr int ButtonHeight = 55;
constexpr int PageWidth = 533;
constexpr int PageHeight = 333;
constexpr int ClientWidth = 638;
constexpr int ClientHeight = 374;
constexpr int Margin = 5;

} // namespace

frmOption::frmOption(Settings &settings, CustColors &custColors, FileDialogs &dialogs,
                     FolderOpener &opener, MsgBox &msgBox, const Clock &clock, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::MSWindowsFixedSizeDialogHint)
    , m_context {settings, custColors, dialogs, opener, msgBox, clock, this}
{
    setWindowTitle(QString::fromUtf8("オプション"));
    // The pages inherit this font, and layOut measures their texts in it, so it is set before
    // both.
    setFont(QFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 9));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    grey.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    // Disabled captions in dark grey, so that they stay readable on the grey ground.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    setPalette(grey);
    setAutoFillBackground(true);

    const char *captions[6] = {"運賃データと　放送用データ",
                               "パネルと整理券番号表示",
                               "デジタル部品と情報用数字",
                               "停名の設定",
                               "サウンド",
                               "　　整理券　　　プレビュー"};
    for (int i = 0; i < 6; ++i) {
        Option1[i] = new WrapPushButton(QString::fromUtf8(captions[i]), this);
        Option1[i]->setCheckable(true);
        connect(Option1[i], &QPushButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    groupButtons({Option1.begin(), Option1.end()});
    // The order is fixed: Option1[i] opens Frame1[i], and the page accessors cast by position
    // without a check. Moving a page means changing its caption and its accessor as well.
    Frame1 = {new DataFolderPage(m_context, this), new PanelPage(m_context, this),
              new DigitPage(m_context, this),      new ChimeiPage(m_context, this),
              new SoundPage(m_context, this),      new PreviewPage(m_context, this)};
    Command4 = new QPushButton(QStringLiteral("OK"), this);
    Command4->setDefault(true);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    // digitPage and previewPage read Frame1, so the callbacks can be linked only once the pages
    // exist.
    digitPage()->samplesChanged = [this] {
        if (sampleColorsChanged)
            sampleColorsChanged(m_context.settings.DigitBackColor,
                                m_context.settings.DigitUnlitColor,
                                m_context.settings.DigitLitColor);
    };
    previewPage()->setPlgin = [this](const std::string &path) { return SetPlgin(path); };
    previewPage()->clearCompanyList = [this] {
        if (clearCompanyList)
            clearCompanyList();
    };
    previewPage()->pickDate = [this](int &year, int &month, int &day) {
        // Without a hook this reports false and leaves the date as it was.
        return pickDate && pickDate(year, month, day);
    };

    // The load: lists are filled by the pages; the fixed date of today is the start-up's.
    layOut();
    // The hooks are still empty while the constructor runs, so a callback raised by this load goes
    // no further than the dialog.
    RefreshFromSettings();
    Option1[0]->setChecked(true);
    // setChecked emits no clicked signal, so the first page has to be opened directly.
    Option1_Click(0);
}

void frmOption::layOut()
{
    // The pages keep their size unless their texts need more at the fonts of this system.
    int pageWidth = PageWidth;
    // The width is settled first, because the height of wrapped texts depends on it.
    for (OptionPage *page : Frame1)
        pageWidth = std::max(pageWidth, page->minimumSizeHint().width());
    int pageHeight = PageHeight;
    for (OptionPage *page : Frame1) {
        const int needed = page->hasHeightForWidth() ? page->heightForWidth(pageWidth)
                                                     : page->minimumSizeHint().height();
        pageHeight = std::max(pageHeight, needed);
    }
    // The dialog grows by as much as the pages do. Pages of 553 instead of 533 give a width of
    // 658, and pageLeft stays at 658 - 5 - 553 = 100.
    const int width = ClientWidth - PageWidth + pageWidth;
    const int height = ClientHeight - PageHeight + pageHeight;
    const int pageLeft = width - Margin - pageWidth;
    for (int i = 0; i < 6; ++i) {
        // The page buttons touch each other: their tops are at 5, 60, 115 and so on. All pages get
        // the same rectangle.
        Option1[i]->setGeometry(Margin, Margin + i * ButtonHeight, ButtonWidth, ButtonHeight);
        Frame1[i]->setGeometry(pageLeft, Margin, pageWidth, pageHeight);
    }
    // Sits in the bottom right corner. At the design height its top is at 374 - 5 - 25 = 344, just
    // below the pages, which end at 338.
    Command4->setGeometry(width - Margin - 81, height - Margin - 25, 81, 25);
    setFixedSize(width, height);
}

// Runs the onOk hook without hiding the dialog; with no hook set it does nothing.
void frmOption::SetProp()
{
    if (onOk)
        onOk();
}

// False means either that no hook is set or that the hook itself returned false.
bool frmOption::SetPlgin(const std::string &path)
{
    return setPlgin && setPlgin(path);
}

void frmOption::RefreshFromSettings()
{
    for (OptionPage *page : Frame1)
        page->refresh();
}

QListWidget *frmOption::List1() const
{
    return previewPage()->List1;
}

QPlainTextEdit *frmOption::txtPlginComment() const
{
    return previewPage()->txtPlginComment;
}

QWidget *frmOption::SampleDigitHost() const
{
    return digitPage()->SampleDigitHost;
}

DataFolderPage *frmOption::dataFolderPage() const
{
    return static_cast<DataFolderPage *>(Frame1[0]);
}

PanelPage *frmOption::panelPage() const
{
    return static_cast<PanelPage *>(Frame1[1]);
}

DigitPage *frmOption::digitPage() const
{
    return static_cast<DigitPage *>(Frame1[2]);
}

ChimeiPage *frmOption::chimeiPage() const
{
    return static_cast<ChimeiPage *>(Frame1[3]);
}

SoundPage *frmOption::soundPage() const
{
    return static_cast<SoundPage *>(Frame1[4]);
}

PreviewPage *frmOption::previewPage() const
{
    return static_cast<PreviewPage *>(Frame1[5]);
}

void frmOption::Option1_Click(int index)
{
    // The pages lie on top of one another, so exactly one may be visible. The index must be 0 to
    // 5.
    for (int i = 0; i < 6; ++i)
        Frame1[i]->setVisible(i == index);
    Frame1[index]->raise();
}

void frmOption::Command4_Click()
{
    // The hook runs while the dialog is still open; hiding comes after it.
    SetProp();
    accept(); // hides; a modal opening returns here
}

void frmOption::closeEvent(QCloseEvent *event)
{
    // Refuses a close request from the window system, so the dialog stays open until OK.
    event->ignore();
}

} // namespace fb
