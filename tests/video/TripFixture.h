#pragma once

#include "base/ShiftJis.h"
#include "board/BoardLayout.h"
#include "sound/JapaneseSpeech.h"
#include "sound/PcmConvert.h"
#include "support/Hy3Builder.h"
#include "support/RecordingSpeechLine.h"
#include "support/TempDir.h"
#include "video/TripRecorder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace fb::test {

// The stops of the route the video tests record: route 7, three stops, fares that differ in
// every cell and at every stop.
inline const std::vector<std::string> &StopNames()
{
    static const std::vector<std::string> names {"駅前", "本町", "終点"};
    return names;
}

inline void WriteRoute(const TempDir &dir, const std::vector<std::string> &names = StopNames())
{
    Hy3Builder builder;
    for (size_t r = 1; r <= names.size(); ++r) {
        std::map<int, int16_t> cells;
        for (int i = 1; i <= 40; ++i)
            cells[i] = static_cast<int16_t>(100 * r + 10 * i);
        builder.stop(ToCp932(names[r - 1]), static_cast<int16_t>(r), cells);
    }
    builder.write(dir.file("7.hy3"));
}

struct TapeLine
{
    std::string text;
    int stepFlag;
};

// The route's announcement file, Shift-JIS with CR LF as the program reads it.
inline void WriteTape(const TempDir &dir, const std::vector<TapeLine> &lines)
{
    std::ofstream out(dir.file("7tp.csv"), std::ios::binary);
    for (const TapeLine &line : lines)
        out << ToCp932("\"" + line.text + "\"," + std::to_string(line.stepFlag) + ",0") << "\r\n";
}

// The timeline of a recording, read back.
struct Timeline
{
    struct Arrival
    {
        double seconds;
        int row;
        std::string name;
    };
    struct Say
    {
        double seconds;
        std::string text;
    };
    std::vector<std::string> lines;
    std::vector<Arrival> arrivals;
    std::vector<Say> says;

    void Add(const std::string &line)
    {
        lines.push_back(line);
        const size_t tab = line.find('\t');
        const size_t second = line.find('\t', tab + 1);
        if (line.compare(0, tab, "say") == 0)
            says.push_back(
                {std::stod(line.substr(tab + 1, second - tab - 1)), line.substr(second + 1)});
        else
            arrivals.push_back({std::stod(line.substr(0, tab)),
                                std::stoi(line.substr(tab + 1, second - tab - 1)),
                                line.substr(second + 1)});
    }
};

// Route 7 from section as the tests record it, into out.
inline TripOptions TripOf(const TempDir &dir, const std::string &out, const std::string &section)
{
    TripOptions o;
    o.dataDir = dir.path().string();
    o.tapeDataDir = o.dataDir;
    o.route = "00007";
    o.section = section;
    o.dwell = std::chrono::milliseconds(2000);
    o.out = out;
    o.format = VideoFormatOf(out).value();
    return o;
}

inline Timeline Record(const TripOptions &options)
{
    Timeline timeline;
    TripRecorder recorder(options, [&](const std::string &line) { timeline.Add(line); });
    recorder.Record();
    return timeline;
}

inline std::string Slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// How long the program's voice speaks text, in seconds of the mixer's output.
inline double SpeechSeconds(const std::string &text)
{
    RecordingSpeechLine line;
    std::string error;
    JapaneseSpeech::Options options;
    options.wholeLines = true;
    auto speech = JapaneseSpeech::create(line, error, std::move(options));
    if (!speech)
        throw std::runtime_error(error);
    speech->Speak(text);
    if (!line.WaitForStarts(1))
        throw std::runtime_error("no speech for " + text);
    const PcmBuffer out = ToOutputFormat(line.Starts().front());
    return static_cast<double>(out.samples.size() / out.channels) / out.sampleRate;
}

// fbtool render of route 7 at a stop, as the board shows it there advanceMs after its
// arrival.
inline QImage RenderedStop(const TempDir &dir, int stop, int scale, int advanceMs = 0)
{
    const std::string png = dir.file("stop" + std::to_string(stop) + ".png");
    const std::string command = std::string("'") + FBTOOL_PATH + "' render --data '"
        + dir.path().string() + "' --route 7 --section 1 --stop " + std::to_string(stop)
        + " --scale " + std::to_string(scale) + " --advance " + std::to_string(advanceMs)
        + " --out '" + png + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("fbtool render failed for stop " + std::to_string(stop));
    return QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
}

// The peak signal-to-noise ratio of two pictures' luma over a rectangle, in dB. Luma is what
// yuv420p keeps for every pixel; its colour is shared by four, which no encoder undoes.
inline double Psnr(const QImage &a, const QImage &b, const QRect &rect)
{
    auto luma = [](QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); };
    double sum = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const double d = luma(a.pixel(x, y)) - luma(b.pixel(x, y));
            sum += d * d;
        }
    }
    const double mse = sum / (rect.width() * rect.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Every one of the 40 fare cells of frame shows what picture shows there.
inline void ExpectSameFareCells(const QImage &frame, const QImage &picture, int scale,
                                const std::string &what)
{
    ASSERT_EQ(frame.size(), picture.size()) << what;
    for (int n = 1; n <= 40; ++n) {
        const QRect cell = BoardLayout::DegitRect(n);
        const QRect scaled(cell.topLeft() * scale, cell.size() * scale);
        EXPECT_GE(Psnr(frame, picture, scaled), 35.0) << what << ", fare cell " << n;
    }
}

} // namespace fb::test
