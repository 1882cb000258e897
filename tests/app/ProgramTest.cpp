/*
 * Runs the whole Program inside the test process over fake services and checks what an operator
 * would meet: the route keyed in, settings saved and read again, the trip player's keys, and the
 * size and place of the enlarged board. The fixture's start builds a Program, starts it and
 * handles the waiting events, so a route given in the options has been typed when it returns.
 * Results are read from the running Session, from msgBox and from the settings file, which
 * outlives each Program and so carries settings from one start to the next within a test.
 */
#include "app/Program.h"

#include "app/TripPlayer.h"
#include "board/Form1.h"
#include "board/ScaledBoard.h"
#include "panel/frmCtl.h"
#include "settings/DataFolderPage.h"
#include "settings/IniCodec.h"
#include "settings/SampleSettings.h"
#include "settings/frmOption.h"
#include "support/FakeServices.h"
#include "support/FbtoolRun.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fb {
namespace {

// The program over fakes, with a data folder of route 12 (ten stops) and its own settings file.
class ProgramTest : public ::testing::Test, public test::FakeServices
{
protected:
    ProgramTest() { test::Hy3Builder().numberedStops(10).write(data.file("12.hy3")); }

    std::unique_ptr<Program> start(ProgramOptions options, bool withAudio = true)
    {
        SessionSeams seams = Seams({});
        // Without the fake output the program is left to open SDL's device itself, which is what
        // NoSoundOpensNoAudioDevice looks for.
        if (!withAudio)
            seams.audioOut = nullptr;
        if (options.settingsFile.isEmpty())
            options.settingsFile = settingsFile();
        auto program = std::make_unique<Program>(options, seams);
        // The area is the same for every point asked about, and is read at the time of the call,
        // so a test must change screenArea before it calls start.
        program->SetScreenArea([this](const QPoint &) { return screenArea; });
        program->Start();
        QApplication::processEvents(); // the route is typed once the start-up is over
        return program;
    }
    QString dataFolder() const { return QString::fromStdString(data.path().string()); }
    QString settingsFile() const { return QString::fromStdString(dir.file("fareboard.in4")); }

    test::TempDir data;
    test::TempDir dir;
    QRect screenArea {0, 0, 1600, 1000};
};

// As an operator types it, with the panel's own rules: five route digits at most, and the
// section clamped by route setting.
TEST_F(ProgramTest, RouteAndSectionAreTypedOnTheKeypadAndSet)
{
    struct Case
    {
        const char *route;
        const char *section;
        const char *routeShown;
        int row; // 0: refused
    };
    // An empty section and 0 both end at row 1, and 0012 finds the same route as 12 while staying
    // on show as typed. 1200000 is cut to 12000, for which there is no data file, and 999 lies
    // past the ten stops; each of these two brings up one message.
    const Case cases[] = {
        {"12", "5", "12", 5},         {"0012", "", "0012", 1}, {"12", "0", "12", 1},
        {"1200000", "3", "12000", 0}, {"12", "999", "12", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + c.section);
        // The fake message box belongs to the fixture, so messages of the row before would still
        // be in it.
        msgBox.shown.clear();
        ProgramOptions options;
        options.dataDir = dataFolder();
        options.route = QString::fromUtf8(c.route);
        options.section = QString::fromUtf8(c.section);
        auto program = start(options);
        Session &s = program->Running();
        EXPECT_EQ(s.Panel().Label2[0]->text(), QString::fromUtf8(c.routeShown));
        if (c.row == 0) {
            EXPECT_EQ(msgBox.shown.size(), 1u);
            continue;
        }
        EXPECT_TRUE(msgBox.shown.empty());
        EXPECT_EQ(s.Route().CurStop + 1, c.row);
        EXPECT_TRUE(s.Panel().Command2[1]->isEnabled());
    }
}

// Saves and reads the file back, so a test sees what reached the disk and not the values in
// memory. The check is an EXPECT because GoogleTest's fatal assertions cannot be used in a
// function that returns a value.
IniImage savedSettings(Session &s, const QString &file)
{
    s.SaveSettings();
    const IniDecodeResult saved = DecodeIni(test::Slurp(file.toStdString()));
    EXPECT_FALSE(saved.Short);
    return saved.Image;
}

// An installed copy's first start takes the sample's settings, as the build's first settings
// file does: its folders, chimes and plain ticket with the preview open. Later starts keep what
// was saved.
TEST_F(ProgramTest, AnInstalledCopyStartsFirstWithTheSampleSettings)
{
    // The slash at the end matters: file names are added straight after it.
    const std::string sample = data.path().string() + "/";
    // The sample has to be named before Start, which the fixture's start leaves no room for. Both
    // calls use one settings file, missing at the first and present at the second.
    auto startInstalled = [&] {
        ProgramOptions options;
        options.settingsFile = settingsFile();
        auto program = std::make_unique<Program>(options, Seams({}));
        program->SetScreenArea([this](const QPoint &) { return screenArea; });
        program->SetInstalledSample(sample);
        program->Start();
        return program;
    };
    {
        auto first = startInstalled();
        const Settings &s = first->Running().OptionValues();
        EXPECT_EQ(s.FareDataDir, sample);
        EXPECT_EQ(s.SelectSound[0], sample + "sounds/route_set.wav");
        EXPECT_EQ(s.SelectSound[7], sample + "sounds/step_chime.wav");
        EXPECT_EQ(s.TicketPluginFile, sample + "plain.4SP");
        EXPECT_EQ(s.UseTicketPreview, 1);
        EXPECT_TRUE(first->Running().Panel().Check4->isChecked()) << "the preview is open";
        const IniImage saved = savedSettings(first->Running(), settingsFile());
        // Comparing the encoded text covers every field the file holds in one go. The ticket's
        // date is taken from the running settings, so it cannot make the two differ.
        EXPECT_EQ(EncodeIni(saved), EncodeIni(SampleSettings(sample, s.TicketFixedDate)));
    }
    // The first run is gone by now, and its lock with it. One chime is emptied and the folder
    // changed, so the later start shows that an empty value counts as saved and is not filled from
    // the sample again.
    IniImage changed = DecodeIni(test::Slurp(settingsFile().toStdString())).Image;
    changed.Options.SelectSound[0] = "";
    changed.Options.FareDataDir = "/mine/";
    std::ofstream(settingsFile().toStdString(), std::ios::binary | std::ios::trunc)
        << EncodeIni(changed);
    auto later = startInstalled();
    EXPECT_EQ(later->Running().OptionValues().FareDataDir, "/mine/");
    EXPECT_EQ(later->Running().OptionValues().SelectSound[0], "");
}

// Two runs on one settings file: the second says so and saves nothing, so that the one quitting
// last cannot write over what the other saved.
TEST_F(ProgramTest, ASecondRunOnTheSameSettingsSaysSoAndSavesNothing)
{
    auto first = start({});
    EXPECT_TRUE(msgBox.shown.empty());
    auto second = start({});
    ASSERT_EQ(msgBox.shown.size(), 1u);
    EXPECT_NE(msgBox.shown[0].text.find(settingsFile().toStdString()), std::string::npos)
        << msgBox.shown[0].text;
    EXPECT_EQ(msgBox.shown[0].icon, MsgIcon::Exclamation);

    // The second run saves before the first has saved at all, so the file still being absent
    // proves that nothing was written. After that the first run's save must go through as usual.
    second->Running().OptionValues().FareDataDir = "/second/";
    second->Running().SaveSettings();
    EXPECT_FALSE(std::filesystem::exists(settingsFile().toStdString()));
    first->Running().OptionValues().FareDataDir = "/first/";
    first->Running().SaveSettings();
    EXPECT_EQ(DecodeIni(test::Slurp(settingsFile().toStdString())).Image.Options.FareDataDir,
              "/first/");

    second.reset();
    first.reset();
    msgBox.shown.clear();
    auto later = start({});
    EXPECT_TRUE(msgBox.shown.empty()) << "the lock goes with the run";
}

// --data is for this run: the options show it, and the folders saved before are saved again
// unless the operator chose another in the options.
TEST_F(ProgramTest, DataFolderForThisRunLeavesTheSavedOnes)
{
    {
        // This run lives only inside the block: were it still there, the next start would find the
        // settings in use and save nothing.
        auto first = start({});
        first->Running().OptionValues().FareDataDir = "/saved/fare/";
        first->Running().OptionValues().TapeDataDir = "/saved/tape/";
        first->Running().SaveSettings();
    }
    ProgramOptions options;
    options.dataDir = dataFolder();
    auto program = start(options);
    Session &s = program->Running();
    EXPECT_EQ(s.Options().dataFolderPage()->Text2[0]->text(), dataFolder());
    EXPECT_EQ(s.Options().dataFolderPage()->Text2[1]->text(), dataFolder());
    // QLineEdit does not emit editingFinished when its text is set from code, so the signal is
    // sent by hand. Only the tape folder is edited; the fare folder, left showing the one for this
    // run, must go back to the file as /saved/fare/.
    s.Options().dataFolderPage()->Text2[1]->setText(QStringLiteral("/edited/tape/"));
    s.Options().dataFolderPage()->Text2[1]->editingFinished();
    s.SaveSettings();

    const IniDecodeResult saved = DecodeIni(test::Slurp(settingsFile().toStdString()));
    ASSERT_FALSE(saved.Short);
    EXPECT_EQ(saved.Image.Options.FareDataDir, "/saved/fare/");
    EXPECT_EQ(saved.Image.Options.TapeDataDir, "/edited/tape/");
}

TEST_F(ProgramTest, NoSoundOpensNoAudioDevice)
{
    // SDL_WasInit answers for the whole process, so the silent run is looked at first, and ended
    // before the run that does open the device.
    ProgramOptions silent;
    silent.noSound = true;
    auto program = start(silent, false);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    program.reset();
    // Without it the same start opens the device (SDL's dummy one here), on a thread of its
    // own: looked at until it has, the time limit only ending a test that fails.
    program = start({}, false);
    QElapsedTimer waited;
    waited.start();
    while (SDL_WasInit(SDL_INIT_AUDIO) == 0 && waited.elapsed() < 20000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// --play sets the route and plays it; P on the board or the panel pauses and resumes it.
TEST_F(ProgramTest, PlayRunsTheTripAndPPausesIt)
{
    ProgramOptions options;
    options.dataDir = dataFolder();
    options.play = true;
    options.trip.route = "12";
    options.trip.section = "4";
    clock.steady = std::chrono::seconds(1); // the stay stands still
    auto program = start(options);
    Session &s = program->Running();
    EXPECT_TRUE(msgBox.shown.empty());
    EXPECT_EQ(s.Route().CurStop + 1, 4);
    TripPlayer &player = program->Player();
    EXPECT_TRUE(player.Playing());
    // With the clock fixed none of the stay has gone by, so the default dwell of 5 s can be
    // compared exactly.
    EXPECT_EQ(player.SecondsToNextMove(), 5.0);
    // Each window gets the key twice, to pause and to resume, so the second window begins with the
    // trip playing again.
    for (QWidget *window :
         {static_cast<QWidget *>(&s.Board()), static_cast<QWidget *>(&s.Panel())}) {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_P);
        EXPECT_TRUE(player.Paused());
        QTest::keyClick(window, Qt::Key_P);
        EXPECT_TRUE(player.Playing());
    }
}

TEST_F(ProgramTest, EnlargedBoardTakesTheKeysAndF12HidesThePanel)
{
    ProgramOptions options;
    options.dataDir = dataFolder();
    options.route = QStringLiteral("12");
    options.section = QStringLiteral("2");
    options.scale = 2;
    auto program = start(options);
    ScaledBoard *view = program->Enlarged();
    ASSERT_NE(view, nullptr);
    frmCtl &panel = program->Running().Panel();
    // Twice the board's own 690 by 248.
    EXPECT_EQ(view->size(), QSize(1380, 496));
    EXPECT_EQ(panel.size(), QSize(353, 173)) << "the panel stays at its size";
    EXPECT_EQ(panel.windowHandle()->transientParent(), view->windowHandle())
        << "the panel stays above the board";

    QApplication::setActiveWindow(view); // as a click on it makes it
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_PageDown);
    // Section 2 was set at the start, so one Page Down reaches row 3.
    EXPECT_EQ(program->Running().Route().CurStop + 1, 3);
    QTest::keyClick(view, Qt::Key_F12);
    EXPECT_FALSE(panel.isVisible());
    QTest::keyClick(view, Qt::Key_F12);
    EXPECT_TRUE(panel.isVisible());
}

// The panel's place saved under the board at its own size, as the sample's.
TEST_F(ProgramTest, AnEnlargedBoardKeepsThePanelClearAndItsSavedPlace)
{
    {
        auto first = start({});
        // Saved places count 15 units to a pixel. 262 pixels down is just below a board 248 high,
        // but inside one enlarged to 496, so the next start cannot put the panel there without
        // covering the board.
        first->Running().Panel().SetPanelPosition(0, 262 * 15);
        savedSettings(first->Running(), settingsFile());
    }
    ProgramOptions options;
    options.scale = 2;
    auto program = start(options);
    frmCtl &panel = program->Running().Panel();
    // The window system supplies the frame around a window, so frames are compared only once the
    // panel is on the screen and the waiting events are handled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QApplication::processEvents();
    EXPECT_FALSE(panel.frameGeometry().intersects(program->Enlarged()->frameGeometry()));
    EXPECT_TRUE(screenArea.contains(panel.frameGeometry()));
    // The start moved the panel, not the operator, so the file must still hold the old place.
    IniImage saved = savedSettings(program->Running(), settingsFile());
    EXPECT_EQ(saved.Ctrl.PanelLeft, 0);
    EXPECT_EQ(saved.Ctrl.PanelTop, 262 * 15) << "the place chosen for the enlarged board";

    // A place the operator drags the panel to is saved.
    panel.setGeometry(QRect(QPoint(900, 600), panel.size()));
    saved = savedSettings(program->Running(), settingsFile());
    EXPECT_EQ(saved.Ctrl.PanelLeft, 900 * 15);
    EXPECT_EQ(saved.Ctrl.PanelTop, 600 * 15);
}

TEST_F(ProgramTest, AScaleTheScreenCannotHoldIsLowered)
{
    struct Case
    {
        int scale;
        QRect area;
        QSize window;
        bool told;
    };
    // Scale 3 needs 2070 by 744, too wide for 1600, so 2 is taken. Scale 4 needs 2760 by 992: the
    // width fits in 2800 but the height not in 900, which leaves 3. The third area holds scale 2
    // to the pixel and nothing is said; one pixel less in width brings it down to 1.
    const Case cases[] = {
        {3, {0, 0, 1600, 1000}, {1380, 496}, true},
        {4, {0, 0, 2800, 900}, {2070, 744}, true},
        {2, {0, 0, 1380, 496}, {1380, 496}, false},
        {2, {0, 0, 1379, 1000}, {690, 248}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scale);
        screenArea = c.area;
        ProgramOptions options;
        options.scale = c.scale;
        // The notice is written to standard error during the start-up, so the capture has to begin
        // before it.
        testing::internal::CaptureStderr();
        auto program = start(options);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(program->Enlarged()->size(), c.window);
        EXPECT_EQ(told.find("does not fit") != std::string::npos, c.told) << told;
        EXPECT_TRUE(c.area.contains(program->Enlarged()->geometry()));
    }
}

// No scale is asked for here, yet the board is still shown through the ScaledBoard view. The
// hidden panel is not lost: F12 on that view brings it up.
TEST_F(ProgramTest, FullScreenStartsWithThePanelHidden)
{
    ProgramOptions options;
    options.fullScreen = true;
    auto program = start(options);
    ScaledBoard *view = program->Enlarged();
    ASSERT_NE(view, nullptr);
    frmCtl &panel = program->Running().Panel();
    EXPECT_TRUE(view->FullScreen());
    EXPECT_FALSE(panel.isVisible());
    QApplication::setActiveWindow(view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_F12);
    EXPECT_TRUE(panel.isVisible());
}

} // namespace
} // namespace fb
