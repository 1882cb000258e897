/*
 * Checks what a session carries from one run to the next through its two files, fareboard.in4 for
 * the settings and fareboard.options.ini for the options. The usual pattern is one session that
 * saves into a temporary folder and a second one started over the same folder; other tests prepare
 * the files by hand or with EncodeIni. The options file is read while the session is constructed,
 * the settings file in Start, so a capture of standard error has to begin before the step whose
 * warnings it wants. Problems show up either there or in the fake message box.
 */
#include "panel/SessionFixture.h"

#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "settings/IniCodec.h"
#include "settings/PreviewPage.h"
#include "settings/frmOption.h"
#include "sound/VoiceDialog.h"
#include "sound/mdlM_Tape.h"
#include "support/FakeSpeech.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fb::test {
namespace {

// sendEvent delivers at once, without the event queue, so the widget has handled the double click
// when this returns. The position is local to the widget and mapped to the screen for the global
// one.
void doubleClick(QWidget *w)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// Qt paints sibling widgets in the order of the parent's child list, so the later one lies on top.
// Frame1[0] is the list panel and Frame1[1] the keypad; both have to be direct children of the
// panel for the indexes to mean anything.
bool listPanelInFront(frmCtl &p)
{
    const QObjectList &children = p.children();
    return children.indexOf(p.Frame1[0]) > children.indexOf(p.Frame1[1]);
}

TEST(SessionStart, WithoutSettingsFileTheDefaultsAndCornersHold)
{
    TempDir dir;
    SessionFixture s(dir);
    s.session->Start();
    EXPECT_TRUE(s.msgBox.shown.empty());
    Form1 &board = s.session->Board();
    EXPECT_EQ(board.pos(), QPoint(0, 0));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QApplication::processEvents(); // the panel is placed once it is framed and shown
    EXPECT_EQ(s.panel().frameGeometry().bottomRight(), screen.bottomRight());
    EXPECT_TRUE(s.panel().isVisible());
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(s.session->OptionValues().AutoTicketNumbers, 1);
    EXPECT_EQ(s.session->OptionValues().TicketFixedDate, "2024/05/01") << "today";
    for (const QImage &state : board.imgRes)
        EXPECT_EQ(state, board.imgRes[0]);
    // Two null images compare equal, so the loop above would also pass if no state had been drawn
    // at all.
    EXPECT_FALSE(board.imgRes[0].isNull());
    EXPECT_EQ(board.Picture(), board.imgRes[0]);
    EXPECT_EQ(board.lblSeiriNum[1]->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The 14 characters are the fixed part of the title up to the colon; what follows it is left
    // open.
    EXPECT_EQ(board.windowTitle().left(14), QStringLiteral("ハルモアシステム - 型番:"));
}

TEST(SessionStart, AppliedOptionsFollowTheSelectedBacklight)
{
    TempDir dir;
    SessionFixture s(dir);
    s.session->Start();
    s.panel().Option4[2]->click();
    // The lowest byte of a stored colour is red: 0x00336699 gives red 0x99, green 0x66 and blue
    // 0x33. Index 2 belongs to the Option4 button clicked above.
    s.session->OptionValues().TicketNumberColor[2] = 0x00336699;
    s.session->SetProp();
    EXPECT_EQ(s.session->Board().lblSeiriNum[40]->palette().color(QPalette::WindowText),
              QColor(0x99, 0x66, 0x33));
}

TEST(SessionSettings, WhatTheOperatorLeftIsThereAtTheNextStart)
{
    TempDir dir;
    {
        // The first session lives in a block of its own, so it is gone before the second starts
        // and the files are all that passes between them.
        SessionFixture first(dir);
        first.session->Start();
        EXPECT_FALSE(listPanelInFront(first.panel())) << "the keypad first, without a file";
        Settings &s = first.session->OptionValues();
        s.FareDataDir = dir.path().string();
        s.SelectSound[1] = "/sounds/key.wav";
        s.PanelAssignMode = 1;
        s.TicketNumberColor[2] = 0x00123456;
        // The values above were written straight into the settings, past the dialog, so the
        // session has to be told that they changed.
        first.session->OptionsChanged();
        frmCtl &p = first.panel();
        p.HScroll1[0]->setValue(1500);
        p.HScroll1[1]->setValue(2500);
        p.Check2->setChecked(true);
        p.Check4->click();
        // The double click on the keypad brings the list panel to the front, which the second
        // session must report as HiddenEntryPanel 1.
        doubleClick(p.Frame1[1]);
        first.session->Board().Degit[3]->SetZeroMode(2);
        // Both windows are moved before the save and away from their starting corners, so that a
        // default position cannot pass for a restored one.
        p.move(200, 150);
        first.session->Board().move(30, 45);
        first.session->SaveSettings();
    }

    SessionFixture second(dir);
    second.session->Start();
    EXPECT_TRUE(second.msgBox.shown.empty());
    const Settings &s = second.session->OptionValues();
    EXPECT_EQ(s.FareDataDir, dir.path().string());
    EXPECT_EQ(s.SelectSound[1], "/sounds/key.wav");
    EXPECT_EQ(s.PanelAssignMode, 1);
    EXPECT_EQ(s.TicketNumberColor[2], 0x00123456u);
    frmCtl &p = second.panel();
    // Restoring a scroll bar has to reach what depends on it: the first bar sets its label and the
    // board's Speed, the second the ScrollStartWait.
    EXPECT_EQ(p.HScroll1[0]->value(), 1500);
    EXPECT_EQ(p.Label1[0]->text(), QStringLiteral("1500"));
    EXPECT_EQ(second.session->Board().ChimeiCtl->Speed(), 1500);
    EXPECT_EQ(second.session->Board().ChimeiCtl->ScrollStartWait(), 2500);
    EXPECT_TRUE(p.Check2->isChecked());
    EXPECT_TRUE(p.LateNightChecked());
    EXPECT_TRUE(p.Check4->isChecked());
    // The sizes are in units of which 15 make a pixel: (9000 - 90) / 15 is 594.
    EXPECT_EQ(p.width(), (9000 - 90) / 15) << "the preview pane open again";
    EXPECT_EQ(p.HiddenEntryPanel, 1);
    EXPECT_TRUE(listPanelInFront(p));
    EXPECT_EQ(second.session->Board().Degit[3]->ZeroMode(), 2);
    EXPECT_EQ(p.pos(), QPoint(200, 150));
    EXPECT_EQ(second.session->Board().pos(), QPoint(30, 45));
    // No route has been entered in the second session, so digits 1 to 40 must be blank, including
    // number 3 with its restored zero mode.
    for (int n = 1; n <= 40; ++n)
        EXPECT_EQ(
            second.session->Board().Degit[static_cast<size_t>(n)]->shownText().find_first_not_of(
                ' '),
            std::string::npos)
            << "digit " << n << " blank";
}

// Reads in binary so that byte counts and comparisons are exact. A file that cannot be opened
// gives an empty string, not an error.
std::string fileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SessionSettings, TheOptionsOfOurOwnAreReadAtTheStartAndSavedWithTheSettings)
{
    TempDir dir;
    const std::string own = dir.file("fareboard.options.ini");
    std::ofstream(own) << "[speech]\nvolume=loud\nspeed=1.5\n[later]\nkey=kept\n";
    {
        // The options are read by the session's constructor, so the capture begins before the
        // fixture and ends before Start.
        testing::internal::CaptureStderr();
        SessionFixture first(dir);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(own + ":2: speech/volume: \"loud\""), std::string::npos) << said;
        EXPECT_EQ(first.session->OwnOptionValues().SpeechSpeed, 1.5);
        // The refused "loud" leaves the volume at its default of 100, while the speed on the next
        // line is still taken.
        EXPECT_EQ(first.session->OwnOptionValues().SpeechVolume, 100);
        first.session->Start();
        first.session->OwnOptionValues().BoardLook = "led";
        first.session->SaveSettings();
    }
    EXPECT_TRUE(std::filesystem::exists(dir.file("fareboard.in4")));
    const std::string saved = fileText(own);
    EXPECT_NE(saved.find("look=led\n"), std::string::npos) << saved;
    // The save writes the value in use, so 100 takes the place of "loud"; the unknown section
    // below must come through unchanged.
    EXPECT_NE(saved.find("volume=100\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[later]\nkey=kept\n"), std::string::npos) << saved;

    // This session is never started, which shows that construction alone loads these options.
    SessionFixture second(dir);
    EXPECT_EQ(second.session->OwnOptionValues().BoardLook, "led");
    EXPECT_EQ(second.session->OwnOptionValues().SpeechSpeed, 1.5);
}

// The speech engine starts with the options file's voice, this run's engine and voice file over
// it (fbtool video --engine, --voice); the voice dialog's OK keeps its values in the options.
TEST(SessionSettings, TheEngineStartsWithTheOptionsVoiceAndTheDialogKeepsIt)
{
    TempDir dir;
    std::ofstream(dir.file("fareboard.options.ini"))
        << "[speech]\nengine=openjtalk\nvoice=/v/a.htsvoice\nspeed=1.5\npitch=-2\nvolume=80\n";
    FakeServices fakes;
    std::vector<std::string> calls;
    FakeSpeech *engine = nullptr;
    SessionSeams seams = fakes.Seams(dir.file("fareboard.in4"));
    // The session receives ownership of the engine; the raw pointer only lets the test look at it,
    // and is valid for as long as the session keeps that engine.
    seams.speechFactory = [&] {
        auto made = std::make_unique<FakeSpeech>(calls);
        engine = made.get();
        return made;
    };
    // The voice file of this run wins over /v/a.htsvoice from the options, while engine, speed,
    // pitch and volume still come from the file.
    seams.voiceFile = "/run/b.htsvoice";
    Session session(seams);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->voice.engine, "openjtalk");
    EXPECT_EQ(engine->voice.voiceFile, "/run/b.htsvoice");
    EXPECT_DOUBLE_EQ(engine->voice.speed, 1.5);
    EXPECT_DOUBLE_EQ(engine->voice.halfTones, -2);
    EXPECT_EQ(engine->voice.volume, 80);

    // AdjustVoice does not return until its dialog closes, so the timer has to be set first; it
    // fires inside the dialog's event loop, moves the pitch from -2 to 3 and accepts.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<VoiceDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->PitchSlider()->setValue(3);
        dialog->accept();
    });
    session.TapeModule().AdjustVoice();
    EXPECT_DOUBLE_EQ(session.OwnOptionValues().SpeechPitch, 3);
    // Accepting stores the whole voice in use, so the voice file given for this run now replaces
    // the one the options file named.
    EXPECT_EQ(session.OwnOptionValues().VoiceFile, "/run/b.htsvoice");
    EXPECT_EQ(session.OwnOptionValues().SpeechEngine, "openjtalk");
}

// The look the options file keeps is the board's from the start; L on the board or the panel
// switches it, and the switch is kept.
TEST(SessionSettings, TheKeyLSwitchesTheLookAndTheOptionsFileKeepsIt)
{
    TempDir dir;
    const std::string own = dir.file("fareboard.options.ini");
    std::ofstream(own) << "[board]\nlook=led\n";
    {
        SessionFixture first(dir);
        Session &s = *first.session;
        s.Start();
        EXPECT_EQ(s.Board().Look(), BoardLook::Led);
        EXPECT_EQ(s.Board().Degit[7]->Look(), BoardLook::Led);
        EXPECT_EQ(s.Board().ChimeiCtl->Look(), BoardLook::Led);
        // One press on the panel and one on the board take the look from led to lcd and back,
        // which proves that both windows handle the key. The casts give the list a single element
        // type.
        for (QWidget *window :
             {static_cast<QWidget *>(&s.Panel()), static_cast<QWidget *>(&s.Board())}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
            QApplication::sendEvent(window, &press);
        }
        EXPECT_EQ(s.Board().Look(), BoardLook::Led) << "switched there and back";
        // A third press leaves the look different from the one in the file, so the saved lcd
        // cannot be the old value.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        QApplication::sendEvent(&s.Panel(), &press);
        EXPECT_EQ(s.Board().Look(), BoardLook::Lcd);
        EXPECT_EQ(s.Board().Degit[40]->Look(), BoardLook::Lcd);
        s.SaveSettings();
    }
    EXPECT_NE(fileText(own).find("look=lcd\n"), std::string::npos) << fileText(own);
    SessionFixture second(dir);
    second.session->Start();
    EXPECT_EQ(second.session->Board().Look(), BoardLook::Lcd);
}

TEST(SessionSettings, AnOptionsFileThatCannotBeReadIsLeftAsItIs)
{
    TempDir dir;
    const std::string own = dir.file("fareboard.options.ini");
    // A folder under the options file's name can be neither read nor replaced as a file. The
    // session must still start without a message box, leave the folder alone and save the other
    // settings file.
    std::filesystem::create_directory(own);
    testing::internal::CaptureStderr();
    SessionFixture s(dir);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(own + ": not a regular file"),
              std::string::npos);
    s.session->Start();
    s.session->SaveSettings();
    EXPECT_TRUE(s.msgBox.shown.empty());
    EXPECT_TRUE(std::filesystem::is_directory(own));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("fareboard.in4")));
}

// A file whose load stopped, or that was cut short, is kept as it was before the first save
// writes the fields it lost with their defaults.
TEST(SessionSettings, ASettingsFileNotLoadedWholeIsKeptBeforeTheFirstSave)
{
    TempDir dir;
    std::string full;
    {
        SessionFixture first(dir);
        first.session->Start();
        first.session->OptionValues().FareDataDir = "/kept/";
        first.session->SaveSettings();
        full = fileText(first.iniPath);
    }
    // A ScrollSpeed of 0 makes the load stop with a message box, although the file has its full
    // length. The other case keeps just the first 200 bytes and is reported without a box.
    IniImage refused = DecodeIni(full).Image;
    refused.Ctrl.ScrollSpeed = 0;
    const struct
    {
        std::string bytes;
        std::string said;
        size_t boxes;
    } cases[] = {{full.substr(0, 200), " was cut short", 0},
                 {EncodeIni(refused), " could not be loaded whole", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.said);
        const std::string path = dir.file("fareboard.in4");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        // The copy made in the previous round has to go, or the check that none exists before a
        // save would fail.
        std::filesystem::remove(path + ".damaged");
        SessionFixture s(dir);
        s.session->Start();
        EXPECT_EQ(s.msgBox.shown.size(), c.boxes);
        // The fare folder is read before the point where either load ends, so it survives in both
        // cases.
        EXPECT_EQ(s.session->OptionValues().FareDataDir, "/kept/");
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged")) << "only before a save";

        testing::internal::CaptureStderr();
        // The first save has to copy the damaged bytes aside before it overwrites them; afterwards
        // the settings file has its full length again, with defaults for the lost fields.
        s.session->SaveSettings();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(
            said.find(path + c.said + "; a copy of it as it was is kept in " + path + ".damaged"),
            std::string::npos)
            << said;
        EXPECT_EQ(fileText(path + ".damaged"), c.bytes);
        EXPECT_EQ(fileText(path).size(), full.size());

        testing::internal::CaptureStderr();
        // The file is whole now, so a second save must neither make another copy nor report one.
        s.session->SaveSettings();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "kept once";
    }
}

TEST(SessionSettings, AppliedOptionsReadTheReadingsOfTheTapeFolder)
{
    TempDir dir;
    SessionFixture s(dir);
    s.session->Start();
    const std::filesystem::path tape = dir.path() / "tape";
    std::filesystem::create_directories(tape);
    // The first line is a name with its reading. The second has no comma, so it must be reported
    // under line number 2.
    std::ofstream(tape / "readings.csv") << "母恋,ぼこい\nnot a reading\n";
    s.session->OptionValues().TapeDataDir = tape.string();
    testing::internal::CaptureStderr();
    s.session->Options().Command4_Click(); // "OK"
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find((tape / "readings.csv").string() + ":2: "), std::string::npos) << told;
}

} // namespace
} // namespace fb::test

namespace fb::test {
namespace {

// The unnamed namespaces in this source are one and the same scope, so this helper cannot share
// the name of fileText above.
std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A settings file with a plug-in of two companies, digit colours and a fixed date of its own.
class SessionWithSettings : public ::testing::Test
{
protected:
    // Writes the plug-in and a settings file that refers to it before any session exists; each
    // test then builds its own session. The three digit colours differ, so a mix-up between them
    // would show, and ScrollSpeed is not 0 because that would stop the load.
    void SetUp() override
    {
        plugin = dir.file("t.4SP");
        std::ofstream(plugin) << "[ticket]\nwidth = 120\nheight = 60\ncompany-switch = 1\n"
                                 "[notes]\n一行目\n二行目\n[companies]\n東町交通\n西町バス\n";
        IniImage image;
        image.Options.AutoTicketNumbers = 1;
        image.Options.DigitBackColor = 0x00010203;
        image.Options.DigitUnlitColor = 0x00111213;
        image.Options.DigitLitColor = 0x00212223;
        image.Options.UseTicketPreview = 1;
        image.Options.TicketPluginFile = plugin;
        image.Options.TicketDateMode = 2;
        image.Options.TicketFixedDate = "2031/01/02";
        image.Ctrl.ScrollSpeed = 5;
        image.Ctrl.ScrollWait = 1500;
        // The encoded bytes are kept so that tests can decode them again, to alter one field or to
        // compare with a later save.
        bytes = EncodeIni(image);
        std::ofstream(dir.file("fareboard.in4"), std::ios::binary) << bytes;
    }
    TempDir dir;
    std::string plugin;
    std::string bytes;
};

TEST_F(SessionWithSettings, TheOptionsDialogShowsWhatTheStartLoaded)
{
    SessionFixture s(dir);
    s.session->Start();
    ASSERT_TRUE(s.msgBox.shown.empty());
    ASSERT_EQ(s.panel().Combo1->count(), 2) << "the companies, once";
    EXPECT_EQ(s.panel().Combo1->itemText(1), QString::fromUtf8("西町バス"));

    // The dialog is asked for only after the start, so it has to show values that were loaded
    // before.
    frmOption &options = s.session->Options();
    const PreviewPage &page = *options.previewPage();
    EXPECT_EQ(page.txtSeiriPlgDir->text(), QString::fromStdString(plugin));
    EXPECT_GT(options.List1()->count(), 0) << "the plug-in's properties";
    EXPECT_EQ(options.txtPlginComment()->toPlainText(), QString::fromUtf8("一行目\n二行目"));
    // The stored TicketDateMode of 2 selects the button with the same index.
    EXPECT_TRUE(page.Option4[2]->isChecked());
    EXPECT_EQ(page.Label10->text(), QStringLiteral("2031/01/02"));
    EXPECT_EQ(s.session->OptionValues().TicketFixedDate, "2031/01/02");
    const M_Degit &sample = s.session->SampleDigit();
    // The unlit colour of the settings is the digit's BaseForeColor, the lit one its
    // DegitForeColor.
    EXPECT_EQ(sample.BackColor(), 0x00010203u);
    EXPECT_EQ(sample.BaseForeColor(), 0x00111213u);
    EXPECT_EQ(sample.DegitForeColor(), 0x00212223u);
    EXPECT_EQ(sample.shownText(), "123");

    // A later plug-in goes straight to the dialog's controls.
    const std::string other = dir.file("u.4SP");
    std::ofstream(other) << "[ticket]\nwidth = 100\nheight = 50\n[notes]\n別の券\n";
    ASSERT_TRUE(s.session->SetPlgin(other));
    EXPECT_EQ(options.txtPlginComment()->toPlainText(), QString::fromUtf8("別の券"));
}

TEST_F(SessionWithSettings, AGreyTicketNumberBoxInTheFileShowsTheNumbers)
{
    IniImage image = DecodeIni(bytes).Image;
    image.Options.AutoTicketNumbers = 2;
    // An output stream truncates by default, so this replaces the file written by SetUp.
    std::ofstream(dir.file("fareboard.in4"), std::ios::binary) << EncodeIni(image);
    SessionFixture s(dir);
    s.session->Start();
    EXPECT_FALSE(s.session->Board().lblSeiriNum[1]->isHidden());
    EXPECT_EQ(s.session->OptionValues().AutoTicketNumbers, 2);
    // Building the dialog passes the value through a check box; the third state, 2, must not come
    // back as 0 or 1.
    s.session->Options();
    EXPECT_EQ(s.session->OptionValues().AutoTicketNumbers, 2) << "the unchanged box keeps it";
}

TEST_F(SessionWithSettings, AStartAndASaveWithoutTheDialogKeepTheFile)
{
    SessionFixture s(dir);
    s.session->Start();
    s.session->SaveSettings();
    const std::string saved = readAll(s.iniPath);
    // Ctrl and Form are taken over from the saved file because window positions differ from run to
    // run. That leaves the scroll values in Ctrl uncompared as well. Encoding both images again
    // then compares the remaining fields in one step.
    IniImage expected = DecodeIni(bytes).Image;
    const IniImage got = DecodeIni(saved).Image;
    // The panel places itself on the screen, and the board's own place is the window's.
    expected.Ctrl = got.Ctrl;
    expected.Form = got.Form;
    EXPECT_EQ(EncodeIni(got), EncodeIni(expected));
}

} // namespace
} // namespace fb::test
