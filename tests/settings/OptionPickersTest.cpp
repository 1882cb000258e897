/*
 * Drives the pickers of the options dialog by clicking the buttons of its pages, then compares the
 * edit boxes, the Settings fields and what the fakes recorded. The fakes answer from lists that a
 * test fills: with nothing listed a picker counts as cancelled, so several tests click once for
 * the cancel and once for the choice. PluginPicker adds stub callbacks for loading a plug-in and
 * clearing the company list, and notes their calls. Pointers to widgets hold until make() builds a
 * new dialog.
 */
#include "OptionFixture.h"

#include "settings/ChimeiPage.h"
#include "settings/ColorButton.h"
#include "settings/DataFolderPage.h"
#include "settings/DigitPage.h"
#include "settings/PanelPage.h"
#include "settings/PreviewPage.h"
#include "settings/SoundPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <fstream>
#include <tuple>
#include <vector>

namespace fb::test {
namespace {

// Keeps the zero bytes inside the literal, where a std::string made from a plain char pointer
// would end. N counts the terminator the compiler adds, so N - 1 drops that one and leaves the
// zeros written out at the end of a filter.
template<std::size_t N> std::string bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

TEST_F(OptionFixture, FolderPickerFillsOnlyOnAChoice)
{
    DataFolderPage &page = *dialog->dataFolderPage();
    // Changing the box already writes the settings, so the cancel below has a value it could lose.
    page.Text2[0]->setText(QStringLiteral("/old"));
    page.Command3[0]->click(); // cancelled
    EXPECT_EQ(settings.FareDataDir, "/old");
    dialogs.folders = {"/new/fares"};
    page.Command3[0]->click();
    EXPECT_EQ(page.Text2[0]->text(), QStringLiteral("/new/fares"));
    EXPECT_EQ(settings.FareDataDir, "/new/fares");
    // The neighbouring folder field shows that button 0 does not fill it as well.
    EXPECT_EQ(settings.TapeDataDir, "");
    // The cancelled click asked too, hence two prompts.
    ASSERT_EQ(dialogs.folderPrompts.size(), 2u);
    EXPECT_EQ(dialogs.folderPrompts[0], "フォルダーを選択してください");
    EXPECT_EQ(dialogs.folderOwners[0], dialog.get());
}

TEST_F(OptionFixture, FilePickersAskWithTheirFilterAndTitle)
{
    struct Case
    {
        const char *name;
        QPushButton *button;
        QLineEdit *edit;
        // Points into the fixture's settings, so reading it after a click gives the current value.
        const std::string *field;
        std::string title;
        std::string filter;
    };
    SoundPage &sound = *dialog->soundPage();
    PanelPage &panel = *dialog->panelPage();
    const std::string soundFilter = bytes(
        "Waveサウンド(*.wav)\0*.wav\0MP3サウンド(*.mp3)\0*.mp3\0MIDIシーケンス(*.mid)\0*.mid\0\0");
    const std::string panelFilter
        = bytes("ビットマップ(*.bmp)\0*.bmp\0GIF画像(*.gif)\0*.gif\0JPEG画像(*.jpg)\0*.jpg\0\0");
    const Case cases[] = {
        {"step sound 9", sound.cmdSelectSound[9], sound.txtSelectSound[9], &settings.SelectSound[9],
         "サウンドの選択", soundFilter},
        {"reset sound", sound.cmdSelectSound[1], sound.txtSelectSound[1], &settings.SelectSound[1],
         "サウンドの選択", soundFilter},
        {"ON2 picture", panel.Command6[2], panel.txtSelectPanel[2], &settings.UserPanelFile[2],
         "パネル画像の選択", panelFilter},
    };
    panel.Option3[1]->click(); // the picture pickers sit in frames that only this shows
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no recorded calls, so that index 1 below is its second click.
        dialogs.fileCalls.clear();
        c.edit->setText(QStringLiteral("kept"));
        c.button->click();
        EXPECT_EQ(*c.field, "kept") << "a cancel changes nothing";
        // One answer for one click: it is used up here, and the first click of the next case is a
        // cancel again.
        dialogs.files = {"/chosen/file"};
        c.button->click();
        EXPECT_EQ(c.edit->text(), QStringLiteral("/chosen/file"));
        EXPECT_EQ(*c.field, "/chosen/file");
        ASSERT_EQ(dialogs.fileCalls.size(), 2u);
        const FakeFileDialogs::FileCall &call = dialogs.fileCalls[1];
        EXPECT_EQ(call.owner, dialog.get());
        EXPECT_EQ(call.flags, 0);
        EXPECT_EQ(call.filter, c.filter);
        // The initial value stays empty although the box holds a path at that moment.
        EXPECT_EQ(call.initial, "");
        EXPECT_EQ(call.title, c.title);
    }
}

TEST_F(OptionFixture, PathBoxesTellFileAndFolderInTheirToolTips)
{
    settings.SelectSound[3] = "/home/driver/sounds/chimes/step_chime.wav";
    settings.UserPanelFile[1] = "panels/night.bmp";
    // The dialog is rebuilt and refreshed because the paths were put straight into the settings,
    // past its boxes.
    make();
    dialog->RefreshFromSettings();
    EXPECT_EQ(dialog->soundPage()->txtSelectSound[3]->toolTip(),
              QStringLiteral("ファイル名：step_chime.wav\nフォルダ：/home/driver/sounds/chimes"));
    EXPECT_EQ(dialog->panelPage()->txtSelectPanel[1]->toolTip(),
              QStringLiteral("ファイル名：night.bmp\nフォルダ：panels"));
    dialog->soundPage()->txtSelectSound[3]->clear();
    EXPECT_TRUE(dialog->soundPage()->txtSelectSound[3]->toolTip().isEmpty());
}

TEST_F(OptionFixture, ColourPickersChangeButtonAndSettingsOnlyOnAChoice)
{
    struct Case
    {
        const char *name;
        ColorButton *button;
        ColorRef *field;
    };
    dialog->panelPage()->Check1->click();
    const Case cases[] = {
        {"Command5(1)", dialog->panelPage()->Command5[1], &settings.TicketNumberColor[1]},
        {"Command8(0)", dialog->digitPage()->Command8[0], &settings.DigitBackColor},
        {"Command8(2)", dialog->digitPage()->Command8[2], &settings.DigitLitColor},
        {"Command9(1)", dialog->chimeiPage()->Command9[1], &settings.ChimeiForeColor},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the first click: the state after the cancel and the colour the picker
        // starts from are both compared with it.
        const ColorRef before = *c.field;
        dialogs.colourCalls.clear();
        c.button->click();
        EXPECT_EQ(c.button->Color(), before);
        EXPECT_EQ(*c.field, before);
        dialogs.colours = {0x00010203};
        c.button->click();
        EXPECT_EQ(c.button->Color(), 0x00010203u);
        EXPECT_EQ(*c.field, 0x00010203u);
        ASSERT_EQ(dialogs.colourCalls.size(), 2u);
        EXPECT_EQ(dialogs.colourCalls[0].start, before) << "starts from the button's colour";
        EXPECT_EQ(dialogs.colourCalls[0].owner, dialog.get());
    }
}

TEST_F(OptionFixture, ColourPickerKeepsTheCustomColours)
{
    custom[3] = 0x00ABCDEF;
    dialogs.customTouch = 0x00111111;
    // No colour is listed, so the pick is cancelled, yet the change to the custom table must stay.
    dialog->chimeiPage()->Command9[0]->click();
    EXPECT_EQ(custom[16], 0x00111111u) << "the table is handed over by reference";
    EXPECT_EQ(custom[3], 0x00ABCDEFu);
}

TEST_F(OptionFixture, SampleDigitsFollowEveryDigitColourPicker)
{
    std::vector<std::tuple<ColorRef, ColorRef, ColorRef>> samples;
    dialog->sampleColorsChanged
        = [&](ColorRef b, ColorRef u, ColorRef l) { samples.emplace_back(b, u, l); };
    DigitPage &digits = *dialog->digitPage();
    digits.Command8[1]->click(); // cancelled: the sample is refreshed all the same
    dialogs.colours = {0x00000080};
    digits.Command8[0]->click();
    // Neither this check box nor the ticket number colour may report a sample.
    dialog->panelPage()->Check1->click();
    dialog->panelPage()->Command5[0]->click(); // not a digit colour
    settings.DigitLitColor = 0x00FF0000;
    dialog->RefreshFromSettings();
    // One entry for the cancelled pick with the colours unchanged, one for the new back colour
    // 0x80, and one for the refresh, which takes up the lit colour set directly in the settings.
    const std::vector<std::tuple<ColorRef, ColorRef, ColorRef>> expected = {
        {0x00808080, 0x00969696, 0x0072D2F8},
        {0x00000080, 0x00969696, 0x0072D2F8},
        {0x00000080, 0x00969696, 0x00FF0000},
    };
    EXPECT_EQ(samples, expected);
    EXPECT_EQ(dialog->SampleDigitHost()->size(), QSize(52, 20));
}

TEST_F(OptionFixture, FolderOpenerOpensOnlyExistingFolders)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string folder = temp.path().toStdString();
    const std::string file = folder + "/fares.hy3";
    std::ofstream(file) << "x";
    DataFolderPage &page = *dialog->dataFolderPage();
    // Empty text, a missing folder and a plain file come before the real folder; four clicks must
    // leave one opened entry.
    for (const std::string &text : {std::string(), folder + "/missing", file, folder}) {
        page.Text2[1]->setText(QString::fromStdString(text));
        page.Command10[1]->click();
    }
    EXPECT_EQ(opener.opened, std::vector<std::string> {folder});
}

// Starts each test with an old plug-in path, one property line and a note in place, so that a test
// can tell whether they were kept or cleared. The callbacks belong to the dialog built in SetUp;
// calling make() later would lose them.
class PluginPicker : public OptionFixture
{
protected:
    void SetUp() override
    {
        // The base builds the dialog that the lines below write to, so it has to run first.
        OptionFixture::SetUp();
        dialog->clearCompanyList = [this] { ++companyClears; };
        dialog->setPlgin = [this](const std::string &path) {
            loaded.push_back(path);
            // Accepts a single path; /p/old.4SP is refused too.
            return path == "/p/good.4SP";
        };
        page().chkUseSeiriPrev->click();
        page().txtSeiriPlgDir->setText(QStringLiteral("/p/old.4SP"));
        page().List1->addItem(QStringLiteral("line"));
        page().txtPlginComment->setPlainText(QStringLiteral("notes"));
    }
    PreviewPage &page() { return *dialog->previewPage(); }

    int companyClears = 0;
    std::vector<std::string> loaded;
};

TEST_F(PluginPicker, CancelChangesNothing)
{
    page().Command1->click();
    EXPECT_EQ(companyClears, 0);
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(msgBox.shown.empty());
    ASSERT_EQ(dialogs.fileCalls.size(), 1u);
    EXPECT_EQ(dialogs.fileCalls[0].title, "プラグインの選択");
    EXPECT_EQ(dialogs.fileCalls[0].filter, bytes("整理券プラグイン(*.4SP)\0*.4SP\0\0"));
    EXPECT_EQ(dialogs.fileCalls[0].owner, dialog.get());
}

TEST_F(PluginPicker, RefusedPluginIsReportedAndTheOldOneStays)
{
    dialogs.files = {"/p/bad.4SP"};
    page().Command1->click();
    EXPECT_EQ(companyClears, 1);
    // The new path is tried and refused, then the old path is loaded. The stub refuses that one as
    // well, and the single message below shows that this second result is not reported.
    EXPECT_EQ(loaded, (std::vector<std::string> {"/p/bad.4SP", "/p/old.4SP"}))
        << "the plug-in in use is read again for its company names";
    ASSERT_EQ(msgBox.shown.size(), 1u);
    EXPECT_EQ(msgBox.shown[0].text, "指定したファイルはプラグインでないか、内容が不正です");
    EXPECT_EQ(msgBox.shown[0].title, "プラグインロードエラー");
    EXPECT_EQ(msgBox.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(msgBox.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(settings.TicketPluginFile, "/p/old.4SP");
    EXPECT_EQ(dialog->List1()->count(), 1);
    EXPECT_EQ(dialog->txtPlginComment()->toPlainText(), QStringLiteral("notes"));
}

TEST_F(PluginPicker, RefusedPluginWithNoneInUseLoadsNothingElse)
{
    // Empties the path, so there is no earlier plug-in to load again after the refusal.
    page().Command11->click();
    dialogs.files = {"/p/bad.4SP"};
    page().Command1->click();
    EXPECT_EQ(loaded, std::vector<std::string> {"/p/bad.4SP"});
    EXPECT_EQ(msgBox.shown.size(), 1u);
    EXPECT_EQ(settings.TicketPluginFile, "");
}

TEST_F(PluginPicker, AcceptedPluginTakesThePath)
{
    dialogs.files = {"/p/good.4SP"};
    page().Command1->click();
    EXPECT_TRUE(msgBox.shown.empty());
    EXPECT_EQ(page().txtSeiriPlgDir->text(), QStringLiteral("/p/good.4SP"));
    EXPECT_EQ(settings.TicketPluginFile, "/p/good.4SP");
    // SetPlgin hands back the answer of the setPlgin callback, true for the good path and false
    // for another.
    EXPECT_TRUE(dialog->SetPlgin("/p/good.4SP"));
    EXPECT_FALSE(dialog->SetPlgin("/p/other.4SP"));
}

TEST_F(PluginPicker, ClearEmptiesPathPropertiesAndNotes)
{
    page().Command11->click();
    EXPECT_EQ(settings.TicketPluginFile, "");
    EXPECT_EQ(dialog->List1()->count(), 0);
    EXPECT_TRUE(dialog->txtPlginComment()->toPlainText().isEmpty());
    // Clearing the path does not go through the company list callback, unlike picking a file.
    EXPECT_EQ(companyClears, 0);
}

TEST_F(PluginPicker, DatePickerWritesTheFixedDate)
{
    struct Case
    {
        bool chosen;
        int year, month, day;
        std::string text;
    };
    // Month and day are padded to two digits and the year is not: 2024, 5, 1 gives 2024/05/01, and
    // 987 stays three digits long. The order matters, since the last case is a cancel and must
    // leave the text of the one before.
    const Case cases[] = {
        {true, 2024, 5, 1, "2024/05/01"},
        {true, 987, 12, 31, "987/12/31"},
        {false, 2030, 1, 1, "987/12/31"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Set anew for each case, as it holds c by reference. It writes the date even when it
        // returns false, so the cancel case checks that the written values are ignored.
        dialog->pickDate = [&](int &y, int &m, int &d) {
            y = c.year;
            m = c.month;
            d = c.day;
            return c.chosen;
        };
        page().Command7->click();
        EXPECT_EQ(page().Label10->text().toStdString(), c.text);
        EXPECT_EQ(settings.TicketFixedDate, c.text);
    }
}

} // namespace
} // namespace fb::test
