// Trip videos recorded on the real board and decoded back with FFmpeg.
#include "DecodedVideo.h"
#include "TripFixture.h"

#include "board/BoardImage.h"
#include "panel/frmCtl.h"
#include "preview/SeirikenPreviewBox.h"
#include "support/TestSession.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace fb::test {
namespace {

constexpr double Frame = 1.0 / 30;

// The frame shown at a time, at 30 frames a second.
int frameAt(double seconds, double fps = 30)
{
    return static_cast<int>(std::floor(seconds * fps + 1e-6));
}

class TripVideo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        av_log_set_level(AV_LOG_QUIET);
        WriteRoute(dir);
    }
    TempDir dir;
};

// The whole trip of a route with a tape: the board as fbtool render draws each stop, the
// voice where the timeline says, silence before it, and the length planned.
TEST_F(TripVideo, Mp4ShowsEveryStopAndSpeaksItsAnnouncements)
{
    const std::vector<TapeLine> tape {{"次は、本町です。", 1}, {"次は、終点です。", 1}};
    WriteTape(dir, tape);
    const std::string file = dir.file("trip.mp4");
    const Timeline timeline = Record(TripOf(dir, file, "001"));

    ASSERT_EQ(timeline.arrivals.size(), 3u);
    ASSERT_EQ(timeline.says.size(), 2u);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(timeline.arrivals[r - 1].row, r);
        EXPECT_EQ(timeline.arrivals[r - 1].name, StopNames()[static_cast<size_t>(r - 1)]);
    }
    // The lamp test, then a dwell of 2 s; the next dwell starts when the voice stops.
    EXPECT_EQ(timeline.lines[0], "3.000\t1\t駅前");
    EXPECT_EQ(timeline.lines[1], "5.000\t2\t本町");
    EXPECT_EQ(timeline.lines[2], "say\t5.000\t次は、本町です。");
    const double firstSpeech = SpeechSeconds(tape[0].text);
    const double lastSpeech = SpeechSeconds(tape[1].text);
    EXPECT_NEAR(timeline.arrivals[2].seconds, 5.0 + firstSpeech + 2.0, Frame);
    EXPECT_EQ(timeline.says[1].seconds, timeline.arrivals[2].seconds);
    // The voice ends within a frame; the ending counts from the frame after it.
    const double plan
        = std::ceil((timeline.arrivals[2].seconds + lastSpeech) / Frame - 1e-6) * Frame + 3.0;

    const double lastDwell = plan - 1.5;
    const std::vector<int> middles {frameAt(4.0), frameAt(timeline.arrivals[2].seconds - 1.0),
                                    frameAt(lastDwell)};
    const DecodedVideo video(file, middles);
    EXPECT_EQ(video.videoCodec, "h264");
    EXPECT_EQ(video.audioCodec, "aac");
    EXPECT_EQ(video.width, 690);
    EXPECT_EQ(video.height, 248);
    EXPECT_DOUBLE_EQ(video.frameRate, 30.0);
    EXPECT_EQ(video.audioRate, 44100);
    EXPECT_EQ(video.audioChannels, 2);
    EXPECT_NEAR(static_cast<double>(video.frameHashes.size()) * Frame, plan, Frame);
    EXPECT_NEAR(video.duration, plan, Frame);

    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE("stop " + std::to_string(r));
        ExpectSameFareCells(video.frames.at(middles[static_cast<size_t>(r - 1)]),
                            RenderedStop(dir, r, 1), 1, "mid-dwell frame");
    }

    // A first start has no chimes: nothing sounds before the first announcement.
    EXPECT_LT(video.Loudness(0, timeline.says[0].seconds - 0.05), 1e-4);
    for (const Timeline::Say &say : timeline.says)
        EXPECT_GT(video.Loudness(say.seconds, say.seconds + 1.0), 0.01) << say.text;
}

// The command run twice on the same input, with the chimes of the simulator's settings beside
// it: the same timeline on standard output, nothing on standard error, the same file.
TEST_F(TripVideo, TwoRunsOfTheCommandGiveTheSameFile)
{
    WriteTape(dir, {{"次は、本町です。", 1}, {"次は、終点です。", 1}});
    for (const char *ending : {".mp4", ".webm"}) {
        SCOPED_TRACE(ending);
        auto run = [&](const std::string &name) {
            const std::string file = dir.file(name + ending);
            const std::string command = std::string("'") + FBTOOL_PATH + "' video --data '"
                + dir.path().string() + "' --route 7 --section 1 --to 2 --dwell 2 --out '" + file
                + "' >'" + file + ".out' 2>'" + file + ".err'";
            EXPECT_EQ(std::system(command.c_str()), 0);
            EXPECT_EQ(Slurp(file + ".err"), "");
            return Slurp(file + ".out");
        };
        const std::string timeline = run("first");
        EXPECT_EQ(run("second"), timeline);
        EXPECT_EQ(timeline.rfind("3.000\t1\t駅前\n", 0), 0u) << timeline;
        EXPECT_NE(timeline.find("\nsay\t"), std::string::npos) << timeline;
        const DecodedVideo first(dir.file(std::string("first") + ending));
        const DecodedVideo second(dir.file(std::string("second") + ending));
        EXPECT_GT(first.frameHashes.size(), 240u);
        EXPECT_EQ(second.frameHashes, first.frameHashes);
        EXPECT_EQ(second.sound, first.sound);
        EXPECT_TRUE(Slurp(dir.file(std::string("first") + ending))
                    == Slurp(dir.file(std::string("second") + ending)))
            << "not the same bytes";
    }
}

// Without a tape the bus steps on "データ送り" after each dwell; at scale 2 the frames are the
// board as fbtool render draws it at that scale.
TEST_F(TripVideo, WithoutATapeTheBusStepsOnDataAtTwiceTheSize)
{
    const std::string file = dir.file("trip.mp4");
    TripOptions options = TripOf(dir, file, "001");
    options.scale = 2;
    options.toRow = 2;
    const Timeline timeline = Record(options);
    EXPECT_EQ(timeline.lines, (std::vector<std::string> {"3.000\t1\t駅前", "5.000\t2\t本町"}));

    const DecodedVideo video(file, {frameAt(4.0), frameAt(6.5)});
    EXPECT_EQ(video.width, 1380);
    EXPECT_EQ(video.height, 496);
    EXPECT_EQ(video.frameHashes.size(), 240u) << "3 s lamp test, 2 s dwell, 3 s to the end";
    EXPECT_LT(video.Loudness(0, 8), 1e-4);
    ExpectSameFareCells(video.frames.at(frameAt(4.0)), RenderedStop(dir, 1, 2), 2, "stop 1");
    ExpectSameFareCells(video.frames.at(frameAt(6.5)), RenderedStop(dir, 2, 2), 2, "stop 2");
}

// The light-emitting look asked of the recording shows in its frames: a nearly black face.
TEST_F(TripVideo, TheLookAskedForIsTheLookRecorded)
{
    const QPoint face(300, 235); // below the grid
    for (BoardLook look : {BoardLook::Lcd, BoardLook::Led}) {
        SCOPED_TRACE(BoardLookName(look));
        const std::string file = dir.file("trip.mp4");
        TripOptions options = TripOf(dir, file, "001");
        options.toRow = 1;
        options.look = look;
        Record(options);
        const DecodedVideo video(file, {frameAt(4.0)});
        const int lightness = video.frames.at(frameAt(4.0)).pixelColor(face).lightness();
        if (look == BoardLook::Led)
            EXPECT_LT(lightness, 30);
        else
            EXPECT_GT(lightness, 40);
    }
}

// A trip from a later section skips the lines that would have brought the bus there, the
// welcome too, so that the first "送り" announces the stop after the section.
TEST_F(TripVideo, FromALaterSectionTheFirstAnnouncementIsOfTheNextStop)
{
    WriteTape(
        dir,
        {{"ご乗車ありがとうございます。", 0}, {"次は、本町です。", 1}, {"次は、終点です。", 1}});
    const Timeline timeline = Record(TripOf(dir, dir.file("trip.mp4"), "002"));
    ASSERT_EQ(timeline.lines.size(), 3u);
    EXPECT_EQ(timeline.lines[0], "3.000\t2\t本町");
    EXPECT_EQ(timeline.lines[1], "5.000\t3\t終点");
    EXPECT_EQ(timeline.lines[2], "say\t5.000\t次は、終点です。");
}

// The stays of a timetable, as the live player takes them: the minutes to the next stop at the
// speed asked for, the dwell where they do not go forward.
TEST_F(TripVideo, TheTimetableGivesTheStays)
{
    Hy3Builder fares;
    const int16_t minutes[] = {0, 2, 2, 5};
    for (int r = 1; r <= 4; ++r)
        fares.stop("S" + std::to_string(r), static_cast<int16_t>(r), {{41, minutes[r - 1]}});
    fares.write(dir.file("7.hy3"));
    TripOptions options = TripOf(dir, dir.file("trip.mp4"), "001");
    options.minutesColumn = 41;
    options.speed = 60;
    options.dwell = std::chrono::milliseconds(1000);
    const Timeline timeline = Record(options);
    EXPECT_EQ(timeline.lines,
              (std::vector<std::string> {"3.000\t1\tS1", "5.000\t2\tS2", "6.000\t3\tS3",
                                         "9.000\t4\tS4"}));
}

// At 5 frames a second the scroll still runs on its own ticks between the frames: every frame
// shows the long name where the board scrolls it by that time, through the start pause and
// on the move.
TEST_F(TripVideo, AtFiveFramesTheScrollStandsWhereTheBoardScrollsIt)
{
    WriteRoute(dir, {"中央総合病院前通り", "本町"});
    const std::string file = dir.file("trip.mp4");
    TripOptions options = TripOf(dir, file, "001");
    options.fps = 5;
    options.dwell = std::chrono::milliseconds(10000);
    options.toRow = 2;
    const Timeline timeline = Record(options);
    ASSERT_EQ(timeline.lines.front(), "3.000\t1\t中央総合病院前通り");

    const std::vector<int> advances {0, 1000, 2600, 3800, 5000, 6200, 7400, 8600, 9800};
    std::vector<int> frames;
    for (const int ms : advances)
        frames.push_back(frameAt(3.0 + ms / 1000.0, 5));
    const DecodedVideo video(file, frames);
    for (size_t i = 0; i < advances.size(); ++i) {
        SCOPED_TRACE("after " + std::to_string(advances[i]) + " ms");
        EXPECT_GE(Psnr(video.frames.at(frames[i]), RenderedStop(dir, 1, 1, advances[i]),
                       BoardLayout::ChimeiRect()),
                  35.0);
    }
}

// A track of about a minute, at any frame rate, is as long as the pictures: a WebM decodes to
// round(frames × rate ÷ fps) samples, and an MP4's stream says so to the millisecond its edit
// list counts in.
TEST_F(TripVideo, TheSoundTrackIsAsLongAsThePicturesAtAnyFrameRate)
{
    for (const int fps : {24, 25, 30, 7}) {
        for (const std::string ending : {".mp4", ".webm"}) {
            SCOPED_TRACE(std::to_string(fps) + " fps " + ending);
            const std::string file = dir.file("trip" + ending);
            TripOptions options = TripOf(dir, file, "001");
            options.fps = fps;
            options.dwell = std::chrono::milliseconds(54100); // no whole number of frames
            options.toRow = 2;
            Record(options);
            const DecodedVideo video(file);
            const auto frames = static_cast<int64_t>(video.frameHashes.size());
            EXPECT_EQ(frames, 6 * fps + (541 * fps + 9) / 10);
            const int64_t expected
                = std::llround(static_cast<double>(frames) * video.audioRate / fps);
            if (ending == ".webm")
                EXPECT_EQ(static_cast<int64_t>(video.sound.size()), expected);
            else
                EXPECT_NEAR(video.audioStreamSamples, expected, video.audioRate / 2000.0);
        }
    }
}

// The distance between the mean colour of the pixels of rects that drawn lights (lit) and
// the mean colour of the same pixels in frame.
double litColourDistance(const QImage &frame, const QImage &drawn, const std::vector<QRect> &rects,
                         const std::function<bool(QRgb)> &lit)
{
    double sums[6] = {};
    int count = 0;
    for (const QRect &rect : rects) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb d = drawn.pixel(x, y);
                if (!lit(d))
                    continue;
                const QRgb f = frame.pixel(x, y);
                const int values[6] = {qRed(d), qGreen(d), qBlue(d), qRed(f), qGreen(f), qBlue(f)};
                for (int i = 0; i < 6; ++i)
                    sums[i] += values[i];
                ++count;
            }
        }
    }
    if (count == 0)
        return 1e9;
    double square = 0;
    for (int i = 0; i < 3; ++i)
        square += std::pow((sums[i] - sums[i + 3]) / count, 2);
    return std::sqrt(square);
}

// At twice the size the lit dots of the stop name and the lit segments keep the colour they
// are drawn in: in 4:2:0 each dot fills a 2×2 colour block of its own, which a decoder gives
// all four pixels; in 4:4:4 every pixel keeps its own, even where a player blends the blocks.
TEST_F(TripVideo, LitDotsAndDigitsKeepTheirColourAtTwiceTheSize)
{
    using Colour = DecodedVideo::SharedColour;
    const QImage drawn = RenderedStop(dir, 1, 2);
    const QRect name = BoardLayout::ChimeiRect();
    const std::vector<QRect> dots {QRect(name.topLeft() * 2, name.size() * 2)};
    std::vector<QRect> digits;
    for (int n = 1; n <= 40; ++n) {
        const QRect cell = BoardLayout::DegitRect(n);
        digits.emplace_back(cell.topLeft() * 2, cell.size() * 2);
    }
    auto yellow = [](QRgb p) { return qRed(p) > 192 && qGreen(p) > 192 && qBlue(p) < 64; };
    auto amber = [](QRgb p) { return qRed(p) - qBlue(p) > 80; };
    struct Case
    {
        VideoChroma chroma;
        const char *ending;
        Colour decoded;
        std::string pixelFormat;
        int profile;
    };
    const Case cases[] = {
        {VideoChroma::Shared420, ".mp4", Colour::Nearest, "yuv420p", FF_PROFILE_H264_HIGH},
        {VideoChroma::Shared420, ".webm", Colour::Nearest, "yuv420p", FF_PROFILE_VP9_0},
        {VideoChroma::Full444, ".mp4", Colour::Blended, "yuv444p",
         FF_PROFILE_H264_HIGH_444_PREDICTIVE},
        {VideoChroma::Full444, ".webm", Colour::Blended, "yuv444p", FF_PROFILE_VP9_1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.pixelFormat) + c.ending);
        const std::string file = dir.file(std::string("still") + c.ending);
        TripOptions options = TripOf(dir, file, "001");
        options.scale = 2;
        options.toRow = 1;
        options.chroma = c.chroma;
        Record(options);
        const DecodedVideo video(file, {frameAt(4.0)}, c.decoded);
        EXPECT_EQ(video.pixelFormat, c.pixelFormat);
        EXPECT_EQ(video.videoProfile, c.profile);
        const QImage &frame = video.frames.at(frameAt(4.0));
        EXPECT_LT(litColourDistance(frame, drawn, dots, yellow), 40.0) << "the stop name's dots";
        EXPECT_LT(litColourDistance(frame, drawn, digits, amber), 40.0) << "the fare digits";
    }
}

// WebM with the panel under the board: VP9 and Opus, the odd height made even with a black
// row, the panel centred, and at 24 frames a second the sound as long as the pictures.
TEST_F(TripVideo, WebmWithThePanelAtTwentyFourFrames)
{
    const std::string file = dir.file("trip.webm");
    TripOptions options = TripOf(dir, file, "001");
    options.withPanel = true;
    options.fps = 24;
    options.toRow = 1;
    const Timeline timeline = Record(options);
    EXPECT_EQ(timeline.lines, std::vector<std::string> {"3.000\t1\t駅前"});

    const int last = 6 * 24 - 1;
    const DecodedVideo video(file, {last});
    EXPECT_EQ(video.videoCodec, "vp9");
    EXPECT_EQ(video.audioCodec, "opus");
    EXPECT_EQ(video.audioRate, 48000);
    EXPECT_EQ(video.width, 690);
    EXPECT_EQ(video.height, 248 + 173 + 1);
    EXPECT_DOUBLE_EQ(video.frameRate, 24.0);
    EXPECT_EQ(video.frameHashes.size(), 6u * 24);
    EXPECT_NEAR(video.duration, 6.0, 1.0 / 24);
    EXPECT_NEAR(static_cast<double>(video.sound.size()) / 48000, 6.0, 1.0 / 24);

    const QImage &frame = video.frames.at(last);
    auto dark = [&](int x, int y) { return qGray(frame.pixel(x, y)) < 24; };
    // The padding row and the margins beside the 594 pixels of the panel are black; the
    // panel's own face is not.
    EXPECT_TRUE(dark(345, 421));
    EXPECT_TRUE(dark(20, 330) && dark(669, 330));
    int lit = 0;
    for (int x = 48; x < 48 + 594; ++x)
        lit += dark(x, 330) ? 0 : 1;
    EXPECT_GT(lit, 100);
}

// With the panel the recording shows it as the live panel shows it after the same route
// setting and step: "7 - 1" in the keypad's display and the ticket of each stop in the preview,
// though the settings leave the preview off.
TEST_F(TripVideo, WithThePanelTheDisplayAndTheTicketAreTheLivePanels)
{
    TestSession live(false);
    const std::string settingsFile = live.dir.file("fareboard.in4");
    {
        TestSession writer;
        writer->OptionValues().TicketPluginFile = FB_SOURCE_DIR "/sample/plain.4SP";
        writer->SaveSettings();
        std::filesystem::copy_file(writer.dir.file("fareboard.in4"), settingsFile);
    }
    const std::string file = dir.file("trip.mp4");
    TripOptions options = TripOf(dir, file, "001");
    options.settingsPath = settingsFile;
    options.withPanel = true;
    options.toRow = 2;
    TripRecorder recorder(options, [](const std::string &) {});
    recorder.Record();
    EXPECT_TRUE(recorder.Warnings().empty());
    const DecodedVideo video(file, {frameAt(4.0), frameAt(6.5)});

    live.clock.now = options.start;
    live->Start();
    live->OptionValues().FareDataDir = dir.path().string();
    live->OptionValues().UseTicketPreview = 1;
    frmCtl &panel = live->Panel();
    panel.SetPreviewOpen(1);
    QCoreApplication::processEvents();
    for (const int key : {10, 7, 11, 1})
        panel.CommandButton1_Click(key);
    panel.Command1_Click(1);
    ASSERT_TRUE(live.msgBox.shown.empty());
    auto rectOf = [&](QWidget *w) { return QRect(w->mapTo(&panel, QPoint(0, 0)), w->size()); };
    const QRect display = rectOf(panel.Label2[0]).united(rectOf(panel.Label2[2]));
    const QRect ticket = rectOf(panel.picSeirikenPrev);
    const QPoint under((video.width - panel.width()) / 2, 248);
    for (const int stop : {1, 2}) {
        SCOPED_TRACE("stop " + std::to_string(stop));
        if (stop == 2)
            panel.Command2_Click(1);
        const QImage drawn = RenderAtScale(panel, 1);
        const QImage &frame = video.frames.at(frameAt(stop == 1 ? 4.0 : 6.5));
        const QImage shown = frame.copy(QRect(under, panel.size()));
        EXPECT_GE(Psnr(shown, drawn, display), 30.0) << "the route display";
        EXPECT_GE(Psnr(shown, drawn, ticket), 30.0) << "the ticket";
    }
}

// A recording that is stopped or refused leaves no file, whole or partial.
TEST_F(TripVideo, AStoppedOrRefusedRecordingLeavesNothing)
{
    std::atomic<bool> stop {false};
    TripOptions options = TripOf(dir, dir.file("stopped.mp4"), "001");
    options.cancel = &stop;
    TripRecorder stopped(options, [&](const std::string &) { stop = true; });
    EXPECT_THROW(stopped.Record(), TripCancelled);

    TripOptions beyond = TripOf(dir, dir.file("beyond.mp4"), "002");
    beyond.toRow = 1;
    TripRecorder refused(beyond, [](const std::string &) {});
    try {
        refused.Record();
        ADD_FAILURE() << "a stop before the section was taken";
    } catch (const TripRefused &e) {
        EXPECT_STREQ(e.what(), "--to must be a stop from 2 to 3");
    }

    std::vector<std::string> left;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string> {"7.hy3"}));
}

} // namespace
} // namespace fb::test
