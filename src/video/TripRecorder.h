#pragma once

#include "video/CollectingMsgBox.h"
#include "video/FrameSamples.h"
#include "video/FrameWaiter.h"
#include "video/OfflineAudioOut.h"
#include "video/SpeechQueue.h"
#include "video/TripOptions.h"
#include "video/VirtualClock.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fb {

class Session;
class TripDriver;
class TripPicture;
class VideoWriter;

// What the simulator refuses (a route, a section, a settings file), in its own words.
struct TripRefused : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The recording was asked to stop.
struct TripCancelled : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Records a trip as an operator drives it, on the real board offscreen: the route setting
// with its lamp test, then stop after stop with the tape's "送り" (or "データ送り" where there
// is no tape), each stop held for the dwell. Every frame is made on one virtual clock, with
// the program's own mixer rendering the sound of that frame, so two runs give the same video.
class TripRecorder
{
public:
    // Takes each line of the timeline as it happens, without its line end.
    using Timeline = std::function<void(const std::string &line)>;
    // progress(seconds recorded, seconds the whole video is expected to last).
    using Progress = std::function<void(double done, double planned)>;

    TripRecorder(TripOptions options, Timeline timeline, Progress progress = {});
    ~TripRecorder();

    // Throws TripRefused, TripCancelled, or
    // std::runtime_error for the file; no file is left then.
    void Record();
    // What did not stop the recording but leaves it short of what was asked.
    const std::vector<std::string> &Warnings() const { return m_warnings; }

private:
    void record();
    void setUp();
    void setRoute();
    void drive();
    void step();
    void waitForSpeech();
    void nextFrame();
    void moveClock();
    void refuseOnMessage();
    void arrived();
    void expectEnd(double secondsLeft);
    void reportProgress();
    double elapsed() const;
    double dwellSeconds() const;
    int row() const;
    std::string seconds() const;

    TripOptions m_options;
    Timeline m_timeline;
    Progress m_progress;

    VirtualClock m_clock;
    OfflineAudioOut m_audio;
    SpeechQueue m_speech;
    CollectingMsgBox m_msgBox;
    FrameWaiter m_waiter;
    QTemporaryDir m_scratch;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<TripDriver> m_driver;
    std::unique_ptr<TripPicture> m_picture;
    std::unique_ptr<VideoWriter> m_writer;

    int64_t m_frame = 0;
    FrameSamples m_frameSamples;
    std::vector<float> m_sound;
    int m_speechStarts = 0;
    std::string m_announcement; // the line of the last "送り", told when its speech starts
    double m_expectedEnd = 0; // in seconds of the video, for the progress
    std::vector<std::string> m_warnings;
};

} // namespace fb
