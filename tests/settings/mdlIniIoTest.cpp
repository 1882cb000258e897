/*
 * Runs SaveIni and LoadIni on files in a temporary folder, with fake windows that log calls, a
 * message box that records and a replaceable file writer. A save gathers the windows' state,
 * options and colours into an image and replaces the file; a load decodes the file and applies it
 * step by step. The tests pin the order of those steps, what stays applied when a value is
 * refused, and how short files, folders, links and failed renames are treated. Several start from
 * everyFieldSet and spoil one value.
 */
#include "settings/mdlIniIo.h"

#include "platform/ExecutablePath.h"
#include "platform/FileReplacer.h"
#include "settings/IniCodec.h"
#include "support/FakeIniWindows.h"
#include "support/RecordingMsgBox.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace fb {
namespace {

namespace fs = std::filesystem;

const char *const Title = "ハルモア";

std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path &path, const std::string &bytes)
{
    // Replaces what was there. The stream closes at the end of the statement, so a load that
    // follows sees the whole content.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The rename step fails as on a full or read-only folder: the new file is written by then.
class FailingRename : public FileReplacer
{
protected:
    // Returns an error number in place of renaming, so the target is untouched and the new file is
    // left for the writer to deal with.
    int renameOver(const std::string &from, const std::string &) override
    {
        // file_size throws for a missing file, hence the exists test first.
        tempSeen = fs::exists(from) && fs::file_size(from) > 0;
        return EACCES;
    }

public:
    bool tempSeen = false;
};

// A value in every field that differs from the start-up state.
IniImage everyFieldSet()
{
    IniImage m;
    Settings &s = m.Options;
    s.FareDataDir = "/data/運賃";
    s.TapeDataDir = "/data/放送";
    s.AutoTicketNumbers = 2;
    s.TicketNumberColor = {0x010203, 0x040506, 0x070809};
    // 11 is the last style accepted, as 12 is refused further down. ChimeiFontMode 4, slot 39 and
    // column 149 are top values in the same way.
    s.TicketNumberStyle = 11;
    s.TicketNumberZeroPad = 1;
    s.PanelAssignMode = 1;
    s.PanelSource = {1, 0, 1};
    s.UserPanelFile = {"off.bmp", "on1.gif", "on2.jpg"};
    s.DigitBackColor = 0x111111;
    s.DigitUnlitColor = 0x222222;
    s.DigitLitColor = 0x333333;
    s.InfoStopOrder = {1, 39, 0};
    s.InfoCountFromZero = 1;
    s.InfoTicketNo = {1, 1, 0};
    s.InfoRouteNo = {1, 2, 0};
    s.InfoDataColumn = {1, 3, 149};
    s.ChimeiBackColor = 0x444444;
    s.ChimeiForeColor = 0x555555;
    s.ChimeiFontMode = 4;
    s.ChimeiBold = 1;
    // One sound is left empty, so an empty text between filled ones is covered.
    for (size_t i = 0; i < s.SelectSound.size(); ++i)
        s.SelectSound[i] = i == 2 ? "" : "音" + std::to_string(i) + ".wav";
    s.StepSoundByColumn = 1;
    s.StepSoundColumn = 149;
    s.StepSoundSync = 1;
    s.PreBroadcastByFlag = 1;
    s.PreBroadcastSync = 0;
    s.UseTicketPreview = 1;
    s.TicketPluginFile = "/plug/整理券.4SP";
    s.TicketDateMode = 2;
    s.TicketFixedDate = "2026/12/20";
    // Values such as -1500, 99000 and 45000 cover negative positions and ones beyond 32767, which
    // would come back changed if they were narrowed to a signed 16-bit number.
    m.Ctrl = {1, 2000, 3000, 1, 1, -1500, 99000};
    m.Form = {-30, 45000};
    // Base plus index gives each colour its own value, so swapped or shifted entries show:
    // Colors[16] is 0x00100010.
    for (size_t i = 0; i < m.Colors.size(); ++i)
        m.Colors[i] = 0x00100000u + static_cast<ColorRef>(i);
    // The three members follow different patterns of i, so mixed-up members show. Degits[39]
    // becomes 3, 0, 3.
    for (size_t i = 0; i < m.Degits.size(); ++i)
        m.Degits[i] = {static_cast<int16_t>(i % 4), static_cast<int16_t>(i % 3),
                       static_cast<int16_t>(i / 10)};
    return m;
}

// Gives each test its own folder and the state that a context refers to. The windows fake is
// handed the address of options, so tests reset options by assignment and that address stays good.
class IniIoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name into this array, so it cannot be a string constant.
        char pattern[] = "/tmp/fb_ini_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir / "fareboard.in4";
    }
    void TearDown() override { fs::remove_all(dir); }

    IniIoContext context(FileReplacer &writer)
    {
        // The path is turned into text at the time of the call, so a test may change path
        // beforehand.
        return {windows, options, colors, box, writer, Title, path.string()};
    }
    IniLoadOutcome load()
    {
        // LoadIni takes the same context as SaveIni, so a writer is supplied here too.
        FileReplacer writer;
        return LoadIni(context(writer));
    }

    fs::path dir;
    fs::path path;
    Settings options;
    CustColors colors {};
    test::FakeIniWindows windows {&options};
    test::RecordingMsgBox box;
};

TEST(IniFilePath, SitsBesideTheExecutable)
{
    // The name comes from the running executable; renaming the test program means changing this
    // text.
    EXPECT_EQ(IniFilePath(), ExecutableDir() + "/settings_core_tests.in4");
}

TEST_F(IniIoTest, SaveThenLoadRestoresEveryField)
{
    const IniImage saved = everyFieldSet();
    {
        // The save draws on options, colours and windows of its own, so the values found after the
        // load must have come from the file.
        Settings from = saved.Options;
        CustColors fromColors = saved.Colors;
        test::FakeIniWindows source;
        // The windows number digits from 1 and the image from 0: degits[40] takes Degits[39].
        for (int i = 1; i <= 40; ++i)
            source.degits[static_cast<size_t>(i)] = saved.Degits[static_cast<size_t>(i - 1)];
        source.ctrl = saved.Ctrl;
        source.form = saved.Form;
        FileReplacer writer;
        SaveIni({source, from, fromColors, box, writer, Title, path.string()});
    }
    ASSERT_TRUE(box.shown.empty());
    // 478 is the size with default options, as the saves further down show. The texts add 20 for
    // the two folders, 21 for the pictures, 71 for the sounds (nine names of 7 bytes and one of
    // 8), 16 for the plug-in and 10 for the date.
    ASSERT_EQ(fs::file_size(path), 478u + 138); // the texts hold 138 Shift-JIS bytes

    load();
    ASSERT_TRUE(box.shown.empty()) << box.shown[0].text;

    // Gathers the image again from the windows and options that the load filled, so the comparison
    // covers both halves of the state.
    const IniImage restored = GatherIniImage(windows, options, colors);
    EXPECT_EQ(EncodeIni(restored), EncodeIni(saved)); // every field, in one comparison
    EXPECT_EQ(options.TicketPluginFile, "/plug/整理券.4SP");
    EXPECT_EQ(options.PreBroadcastSync, 0);
    EXPECT_EQ(colors[16], 0x00100010u);
    // Degits[39] was given 39 / 10 = 3.
    EXPECT_EQ(windows.degits[40].FillZero, 3);
    EXPECT_EQ(windows.form.BoardTop, 45000);
    // A load also blanks the digits and hands them the restored colours.
    for (int i = 1; i <= 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(windows.degitBlank[static_cast<size_t>(i)]);
        EXPECT_EQ(windows.degitColors[static_cast<size_t>(i)].lit, 0x333333u);
    }
    EXPECT_EQ(windows.timeDegitColors[1].back, 0x111111u);
    EXPECT_EQ(windows.chimeiFore, 0x555555u);
    EXPECT_EQ(windows.sampleColors.unlit, 0x222222u);
}

TEST_F(IniIoTest, LoadRunsItsStepsInOrder)
{
    writeFile(path, EncodeIni(everyFieldSet()));
    windows.pluginLoads = false; // a plug-in that no longer loads gives no message
    load();
    EXPECT_TRUE(box.shown.empty());
    // OptionsChanged appears three times, once before the backlight, once before the sample digit
    // colours and once before the plug-in. The panel, scroll and form state follows after the
    // options.
    const std::vector<std::string> expected = {"SetChimeiColors",
                                               "OptionsChanged",
                                               "ApplyBacklight",
                                               "OptionsChanged",
                                               "SetSampleDigitColors",
                                               "OptionsChanged",
                                               "SetPlgin /plug/整理券.4SP",
                                               "SetPanelPosition",
                                               "SetScrollSpeed",
                                               "SetScrollWait",
                                               "SetHiddenEntryPanel",
                                               "SetPreviewOpen",
                                               "SetLateNight",
                                               "SendEntryPanelToBack 1",
                                               "SetFormInfo",
                                               "SetProp"};
    EXPECT_EQ(windows.log, expected);
    // The backlight follows the restored panel options, before the digit options are restored.
    EXPECT_EQ(windows.optionsAtBacklight.PanelSource[2], 1);
    EXPECT_EQ(windows.optionsAtBacklight.UserPanelFile[0], "off.bmp");
    EXPECT_EQ(windows.optionsAtBacklight.DigitBackColor, Settings().DigitBackColor);
}

TEST_F(IniIoTest, NoFileRestoresNothing)
{
    load();
    EXPECT_TRUE(box.shown.empty());
    // With no file not even the digits are blanked. An empty file, tested below, does run the
    // steps.
    EXPECT_TRUE(windows.log.empty());
    EXPECT_FALSE(windows.degitBlank[1]);
}

TEST_F(IniIoTest, RefusedValueStopsTheLoadThere)
{
    const struct
    {
        const char *field;
        std::function<void(IniImage &)> spoil;
        // Null stands for a refusal before the backlight, where SetChimeiColors is the last step
        // apart from OptionsChanged.
        const char *lastCall; // the last step that ran
    } cases[] = {
        {"TicketNumberStyle=12", [](IniImage &m) { m.Options.TicketNumberStyle = 12; }, nullptr},
        {"TicketNumberStyle=-2", [](IniImage &m) { m.Options.TicketNumberStyle = -2; }, nullptr},
        {"InfoTicketNo.Slot=40", [](IniImage &m) { m.Options.InfoTicketNo.Slot = 40; },
         "ApplyBacklight"},
        {"InfoDataColumn.Column=150", [](IniImage &m) { m.Options.InfoDataColumn.Column = 150; },
         "ApplyBacklight"},
        {"ChimeiFontMode=5", [](IniImage &m) { m.Options.ChimeiFontMode = 5; },
         "SetSampleDigitColors"},
        {"StepSoundColumn=-2", [](IniImage &m) { m.Options.StepSoundColumn = -2; },
         "SetSampleDigitColors"},
        {"ChimeiBold=3", [](IniImage &m) { m.Options.ChimeiBold = 3; }, "SetSampleDigitColors"},
        {"ScrollSpeed=0", [](IniImage &m) { m.Ctrl.ScrollSpeed = 0; }, "SetPanelPosition"},
        // 65537 narrowed to 16 bits would read as 1, a value the slider takes.
        {"ScrollSpeed=65537", [](IniImage &m) { m.Ctrl.ScrollSpeed = 65537; }, "SetPanelPosition"},
        {"ScrollWait=3001", [](IniImage &m) { m.Ctrl.ScrollWait = 3001; }, "SetScrollSpeed"},
        {"HiddenEntryPanel=2", [](IniImage &m) { m.Ctrl.HiddenEntryPanel = 2; }, "SetScrollWait"},
        {"PreviewOpen=-1", [](IniImage &m) { m.Ctrl.PreviewOpen = -1; }, "SetHiddenEntryPanel"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // The cases share one fixture, so what the previous load applied, logged and reported is
        // cleared first.
        options = Settings();
        windows = test::FakeIniWindows(&options);
        box.shown.clear();
        IniImage image = everyFieldSet();
        c.spoil(image);
        writeFile(path, EncodeIni(image));

        load();
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text,
                  std::string("エラー Code:380\r\n内容:プロパティの値が不正です。(") + c.field
                      + ")(" + path.string() + ")\r\nモジュール:mdlIniIo.LoadIni()");
        EXPECT_EQ(box.shown[0].title, Title);
        EXPECT_EQ(box.shown[0].icon, MsgIcon::None);
        EXPECT_EQ(box.shown[0].buttons, MsgButtons::Ok);
        EXPECT_FALSE(windows.called("SetFormInfo"));
        EXPECT_FALSE(windows.called("SetProp"));
        // What ran before the refused value stays applied.
        EXPECT_EQ(options.FareDataDir, "/data/運賃");
        EXPECT_TRUE(windows.degitBlank[40]);
        // A refused option can still be followed by OptionsChanged, so those entries are dropped
        // to leave the last real step before the refused value.
        std::vector<std::string> steps;
        for (const std::string &e : windows.log) {
            if (e != "OptionsChanged")
                steps.push_back(e);
        }
        EXPECT_EQ(steps.back(), c.lastCall ? c.lastCall : "SetChimeiColors");
    }
}

TEST_F(IniIoTest, ScrollSpeedRefusedAfterOptionsAndPanelPosition)
{
    IniImage image = everyFieldSet();
    image.Ctrl.ScrollSpeed = 0;
    writeFile(path, EncodeIni(image));
    load();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(options.TicketFixedDate, "2026/12/20");
    // The position comes before the speed in the load order, so it is applied. The speed keeps the
    // fake's own 1, and the form position after it is not set.
    EXPECT_EQ(windows.ctrl.PanelLeft, -1500);
    EXPECT_EQ(windows.ctrl.PanelTop, 99000);
    EXPECT_EQ(windows.ctrl.ScrollSpeed, 1);
    EXPECT_EQ(windows.form.BoardTop, 0);
    EXPECT_EQ(colors[3], 0x00100003u);
}

TEST_F(IniIoTest, RefusedOptionKeepsTheEarlierOptionsOnly)
{
    IniImage image = everyFieldSet();
    // Slots end at 39, so 40 is the first one refused. Members are restored one at a time and
    // nothing is rolled back, which is why the check box and the slot of the same option end up
    // different below.
    image.Options.InfoRouteNo.Slot = 40;
    writeFile(path, EncodeIni(image));
    load();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(options.InfoTicketNo.Slot, 1); // before it: restored
    EXPECT_EQ(options.InfoRouteNo.Check, 1); // its check box came first
    EXPECT_EQ(options.InfoRouteNo.Slot, 0); // refused: left as it was
    EXPECT_EQ(options.ChimeiFontMode, -1); // after it: untouched
    EXPECT_EQ(windows.log.back(), "OptionsChanged"); // the dialog shows the state
    EXPECT_FALSE(windows.called("SetPlgin /plug/整理券.4SP"));
}

TEST_F(IniIoTest, ListsAndSlidersTakeTheirLimits)
{
    IniImage image = everyFieldSet();
    // The lowest accepted values: style -2 and speed 0 are already refused in the table above.
    image.Options.TicketNumberStyle = -1;
    image.Options.ChimeiFontMode = -1;
    image.Options.InfoStopOrder.Slot = 0;
    image.Ctrl.ScrollSpeed = 1;
    image.Ctrl.ScrollWait = 0;
    image.Ctrl.HiddenEntryPanel = 0;
    writeFile(path, EncodeIni(image));
    load();
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(options.TicketNumberStyle, -1);
    EXPECT_EQ(windows.ctrl.ScrollWait, 0);
    EXPECT_TRUE(windows.called("SetProp"));
}

TEST_F(IniIoTest, FolderInPlaceOfTheFileIsRefused)
{
    fs::create_directory(path);
    load();
    ASSERT_EQ(box.shown.size(), 1u);
    // The path exists but cannot be read as a file, so the message comes before any window is
    // touched.
    EXPECT_EQ(box.shown[0].text.rfind("エラー Code:75\r\n", 0), 0u);
    EXPECT_TRUE(windows.log.empty());
}

// A file cut short loads what it holds, without a message: what it does not hold whole keeps
// the windows' values, so that no range check meets a field that was never stored.
TEST_F(IniIoTest, AShortFileLoadsWhatItHoldsWithoutAMessage)
{
    const std::string bytes = EncodeIni(everyFieldSet());
    // Inside a sound's name, and after the panel's state (block 8 is the last one whole).
    const size_t cut = FindIniField(DecodeIni(bytes).Fields, "SelectSound[3]")->Offset + 3;
    // The tail left out of the longest piece is 17 colours of 4 bytes, a 2-byte DegitCount and 40
    // entries of three 2-byte values: 68 + 2 + 240.
    const size_t lengths[] = {0, cut, bytes.size() - 68 - 2 - 240};
    for (const size_t length : lengths) {
        SCOPED_TRACE(length);
        options = Settings();
        // This path, the speed 77 and the colour 7 are marks that the file does not hold. Finding
        // them after the load shows that a field was kept.
        options.SelectSound[3] = "/before/load.wav";
        windows = test::FakeIniWindows(&options);
        windows.ctrl.ScrollSpeed = 77;
        colors.fill(7);
        box.shown.clear();
        writeFile(path, bytes.substr(0, length));

        const IniLoadOutcome outcome = load();
        EXPECT_TRUE(box.shown.empty()) << box.shown[0].text;
        EXPECT_TRUE(outcome.Read && outcome.Short && !outcome.Stopped);
        EXPECT_EQ(outcome.Bytes, bytes.substr(0, length));
        EXPECT_TRUE(windows.called("SetProp"));
        EXPECT_EQ(options.FareDataDir, length >= cut ? "/data/運賃" : "");
        EXPECT_EQ(options.SelectSound[1], length >= cut ? "音1.wav" : "");
        // At the middle length this name is cut, and the earlier path stays whole instead of
        // taking the first bytes of the new one.
        EXPECT_EQ(options.SelectSound[3], length > cut ? "音3.wav" : "/before/load.wav");
        EXPECT_EQ(windows.ctrl.ScrollSpeed, length > cut ? 2000 : 77);
        // The colours lie in the part missing from all three lengths.
        EXPECT_EQ(colors[0], 7u);
    }
    writeFile(path, bytes);
    // The whole file must not be reported as short.
    EXPECT_FALSE(load().Short);
}

TEST_F(IniIoTest, FailedSaveKeepsTheOldFile)
{
    writeFile(path, "the previous settings");
    FailingRename writer;
    SaveIni(context(writer));

    EXPECT_TRUE(writer.tempSeen);
    // The new content goes to a separate file first, so a failed rename leaves the old one as it
    // was.
    EXPECT_EQ(readFile(path), "the previous settings");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text.rfind("エラー Code:75\r\n内容:", 0), 0u);
    // Unlike the message of a load, this one names no module.
    EXPECT_EQ(box.shown[0].text.find("モジュール"), std::string::npos);
    EXPECT_EQ(box.shown[0].title, Title);
    EXPECT_EQ(box.shown[0].buttons, MsgButtons::Ok);
    // One entry is left in the folder, the old file, so the new one was removed after the failure.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(IniIoTest, SaveIntoMissingFolderFails)
{
    // Set before context() is called, which copies the path.
    path = dir / "gone" / "fareboard.in4";
    FileReplacer writer;
    SaveIni(context(writer));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text.rfind("エラー Code:75\r\n", 0), 0u);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(IniIoTest, SaveWritesThroughASymbolicLink)
{
    // An operator who keeps the settings elsewhere links them in beside the executable.
    const fs::path kept = dir / "kept.in4";
    writeFile(kept, "the previous settings");
    fs::create_symlink(kept, path);
    FileReplacer writer;
    SaveIni(context(writer));
    EXPECT_TRUE(box.shown.empty());
    // symlink_status looks at the link itself. Renaming onto the link would put a plain file in
    // its place and leave kept.in4 with the old text.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
    EXPECT_EQ(fs::file_size(kept), 478u);
}

TEST_F(IniIoTest, SaveReplacesTheOldFileKeepingItsMode)
{
    // Longer than the 478 bytes to be written, so a leftover tail would show in the size.
    writeFile(path, std::string(2000, 'x'));
    // A rename brings along the mode of the new file, so the writer has to carry the old one over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    FileReplacer writer;
    SaveIni(context(writer));
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(fs::file_size(path), 478u);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

} // namespace
} // namespace fb
