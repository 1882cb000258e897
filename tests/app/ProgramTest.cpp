#include "app/Program.h"

#include "board/Form1.h"
#include "board/ScaledBoard.h"
#include "panel/frmCtl.h"
#include "settings/DataFolderPage.h"
#include "settings/IniCodec.h"
#include "settings/frmOption.h"
#include "support/FakeServices.h"
#include "support/FbtoolRun.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <SDL.h>

#include <gtest/gtest.h>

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
        if (!withAudio)
            seams.audioOut = nullptr;
        if (options.settingsFile.isEmpty())
            options.settingsFile = settingsFile();
        auto program = std::make_unique<Program>(options, seams);
        program->Start();
        QApplication::processEvents(); // the route is typed once the start-up is over
        return program;
    }
    QString dataFolder() const { return QString::fromStdString(data.path().string()); }
    QString settingsFile() const { return QString::fromStdString(dir.file("fareboard.in4")); }

    test::TempDir data;
    test::TempDir dir;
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
    const Case cases[] = {
        {"12", "5", "12", 5},         {"0012", "", "0012", 1}, {"12", "0", "12", 1},
        {"1200000", "3", "12000", 0}, {"12", "999", "12", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + c.section);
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

// --data is for this run: the options show it, and the folders saved before are saved again
// unless the operator chose another in the options.
TEST_F(ProgramTest, DataFolderForThisRunLeavesTheSavedOnes)
{
    {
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
    s.Options().dataFolderPage()->Text2[1]->setText(QStringLiteral("/edited/tape/"));
    s.Options().dataFolderPage()->Text2[1]->editingFinished();
    s.SaveSettings();

    const IniDecodeResult saved = DecodeIni(test::Slurp(settingsFile().toStdString()));
    ASSERT_FALSE(saved.Error);
    EXPECT_EQ(saved.Image.Options.FareDataDir, "/saved/fare/");
    EXPECT_EQ(saved.Image.Options.TapeDataDir, "/edited/tape/");
}

TEST_F(ProgramTest, NoSoundOpensNoAudioDevice)
{
    ProgramOptions silent;
    silent.noSound = true;
    auto program = start(silent, false);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    program.reset();
    // Without it the same start opens the device (SDL's dummy one here).
    program = start({}, false);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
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
    EXPECT_EQ(view->size(), QSize(1380, 496));
    EXPECT_EQ(panel.size(), QSize(353, 173)) << "the panel stays at its size";
    EXPECT_EQ(panel.windowHandle()->transientParent(), view->windowHandle())
        << "the panel stays above the board";

    QApplication::setActiveWindow(view); // as a click on it makes it
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(program->Running().Route().CurStop + 1, 3);
    QTest::keyClick(view, Qt::Key_F12);
    EXPECT_FALSE(panel.isVisible());
    QTest::keyClick(view, Qt::Key_F12);
    EXPECT_TRUE(panel.isVisible());
}

} // namespace
} // namespace fb
