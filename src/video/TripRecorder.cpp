#include "TripRecorder.h"

#include "app/Session.h"
#include "app/TripDriver.h"
#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "panel/frmCtl.h"
#include "route/DataIo.h"
#include "sound/mdlM_Tape.h"
#include "video/TripPicture.h"
#include "video/VideoWriter.h"

#include <QCheckBox>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace fb {

namespace {

// The board's last stop is held this long before the video ends.
constexpr std::chrono::milliseconds Ending {3000};
// The scroll takes the clock's steps up to this long at once, as its timer would.
constexpr std::chrono::milliseconds LongestTick {50};
// Until a step has been measured, a press is thought to take this long to its next dwell.
constexpr double GuessedStepSeconds = 3.0;

// "12" for the lists' "00012", as an operator types it on the keypad.
std::string withoutLeadingZeros(const std::string &digits)
{
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

} // namespace

TripRecorder::TripRecorder(TripOptions options, Timeline timeline, Progress progress)
    : m_options(std::move(options))
    , m_timeline(std::move(timeline))
    , m_progress(std::move(progress))
    , m_clock(m_options.start)
    , m_waiter(m_clock, [this] { nextFrame(); })
    , m_frameSamples(OutputRate, m_options.fps)
{ }

TripRecorder::~TripRecorder() = default;

void TripRecorder::Record()
{
    try {
        record();
    } catch (...) {
        // The partial file goes now, not when the recorder does.
        m_writer.reset();
        throw;
    }
}

void TripRecorder::record()
{
    setUp();
    TripPlan plan;
    plan.route = withoutLeadingZeros(m_options.route);
    plan.section = withoutLeadingZeros(m_options.section);
    plan.toRow = m_options.toRow;
    plan.dwell = m_options.dwell;
    plan.minutesColumn = m_options.minutesColumn;
    plan.speed = m_options.speed;
    m_driver = std::make_unique<TripDriver>(*m_session, plan);
    setRoute();
    const RouteState &route = m_session->Route();
    const int first = row();
    const int last = m_options.toRow == 0 ? route.StopCount : m_options.toRow;
    if (last < first || last > route.StopCount)
        throw TripRefused("--to must be a stop from " + std::to_string(first) + " to "
                          + std::to_string(route.StopCount));
    drive();
    waitForSpeech();
    expectEnd(0);
    m_waiter.Sleep(static_cast<int>(Ending.count()));
    m_writer->Finish();
    if (m_progress)
        m_progress(elapsed(), elapsed());
}

void TripRecorder::setUp()
{
    SessionSeams seams;
    seams.msgBox = &m_msgBox;
    seams.waiter = &m_waiter;
    seams.clock = &m_clock;
    seams.audioOut = &m_audio;
    seams.speechFactory = m_speech.Factory(m_audio.Speech());
    // No settings file of its own: a path that does not exist gives a first start.
    seams.iniPath = m_options.settingsPath.empty()
        ? m_scratch.filePath(QStringLiteral("first-start.in4")).toStdString()
        : m_options.settingsPath;
    seams.ownOptionsPath = m_options.ownOptionsPath;
    seams.speechEngine = m_options.speechEngine;
    seams.voiceFile = m_options.voiceFile;
    m_session = std::make_unique<Session>(seams);
    m_session->Start();
    refuseOnMessage();
    if (m_options.look)
        m_session->Board().SetLook(*m_options.look);

    Settings &settings = m_session->OptionValues();
    settings.FareDataDir = m_options.dataDir;
    settings.TapeDataDir = m_options.tapeDataDir;
    m_session->OptionsChanged();
    m_session->SetProp();
    frmCtl &panel = m_session->Panel();
    if (m_options.withPanel) {
        // The pane shows the ticket of each stop, whatever the settings say of it.
        settings.UseTicketPreview = 1;
        panel.SetPreviewOpen(1);
        if (settings.TicketPluginFile.empty())
            m_warnings.push_back(
                "the ticket preview is empty: the settings name no ticket plug-in");
    }
    panel.Check2->setChecked(m_options.lateNight);
    // The panel takes its new width before the frame size is fixed.
    QCoreApplication::processEvents();

    m_picture = std::make_unique<TripPicture>(m_session->Board(), m_options.scale,
                                              m_options.withPanel ? &panel : nullptr);
    const QSize size = m_picture->Size();
    m_writer = std::make_unique<VideoWriter>(m_options.out,
                                             VideoParameters {m_options.format, size.width(),
                                                              size.height(), m_options.fps,
                                                              m_options.chroma});
}

void TripRecorder::setRoute()
{
    m_driver->DoNext([](const TripDriver::Outcome &) {});
    refuseOnMessage();
    arrived();
    const mdlM_Tape &tape = m_session->TapeModule();
    if (tape.GetTapeCount() > 0 && !tape.TtsAvailable())
        m_warnings.push_back("the announcements are not spoken: " + m_speech.Problem());
}

void TripRecorder::drive()
{
    double stepSeconds = GuessedStepSeconds; // from a press to the next dwell, on average
    int steps = 0;
    while (m_driver->Next() == TripDriver::Move::Step) {
        expectEnd((m_driver->LastRow() - row()) * (dwellSeconds() + stepSeconds));
        m_waiter.Sleep(static_cast<int>(m_driver->WaitBeforeNext().count()));
        const double pressed = elapsed();
        step();
        waitForSpeech();
        stepSeconds = (stepSeconds * steps + elapsed() - pressed) / (steps + 1);
        ++steps;
    }
}

void TripRecorder::step()
{
    const int before = row();
    // Told when its speech starts, which may be after a chime that plays during the press.
    m_announcement = m_driver->NextAnnouncement();
    TripDriver::Outcome outcome;
    m_driver->DoNext([&outcome](const TripDriver::Outcome &o) { outcome = o; });
    refuseOnMessage();
    if (outcome.moved)
        arrived();
    else if (outcome.announcement.empty())
        throw TripRefused("the bus does not go on from stop " + std::to_string(before));
}

void TripRecorder::waitForSpeech()
{
    while (m_speech.Busy())
        nextFrame();
}

void TripRecorder::nextFrame()
{
    if (m_options.cancel && m_options.cancel->load())
        throw TripCancelled("stopped");
    // A line finished by the engine starts at this frame, however long it took to make.
    m_speech.Settle();
    if (m_audio.SpeechStarts() != m_speechStarts) {
        m_speechStarts = m_audio.SpeechStarts();
        m_timeline("say\t" + seconds() + '\t' + m_announcement);
    }

    const QImage picture = m_picture->Compose();
    if (m_frame > 0 && !m_picture->Changed())
        m_writer->RepeatPicture(); // a still board: no conversion
    else
        m_writer->AddPicture(picture.constBits(), static_cast<int>(picture.bytesPerLine()));
    const size_t frames = m_frameSamples.Next();
    m_sound.resize(frames * OutputChannels);
    m_audio.Render(m_sound.data(), frames);
    m_writer->AddSound(m_sound.data(), frames);
    ++m_frame;
    moveClock();
    reportProgress();
}

// To the next frame's time, the scroll ticked at every step as its timer would tick it.
void TripRecorder::moveClock()
{
    const std::chrono::microseconds target {m_frame * 1000000 / m_options.fps};
    std::chrono::microseconds now = m_clock.Monotonic();
    ChimeiCtl_B &chimei = *m_session->Board().ChimeiCtl;
    while (now < target) {
        now = std::min<std::chrono::microseconds>(target, now + LongestTick);
        m_clock.AdvanceTo(now);
        chimei.Tick();
    }
}

void TripRecorder::refuseOnMessage()
{
    if (m_msgBox.texts.empty())
        return;
    std::string text = m_msgBox.texts.front();
    for (size_t i = 1; i < m_msgBox.texts.size(); ++i)
        text += "; " + m_msgBox.texts[i];
    throw TripRefused(text);
}

// The timeline's line of the stop the board shows from the next frame on.
void TripRecorder::arrived()
{
    const int now = row();
    m_timeline(seconds() + '\t' + std::to_string(now) + '\t'
               + m_session->Fares().Row(static_cast<int16_t>(now)).Name);
}

// The video is now thought to end the ending's length after secondsLeft from now.
void TripRecorder::expectEnd(double secondsLeft)
{
    m_expectedEnd = elapsed() + secondsLeft + static_cast<double>(Ending.count()) / 1000.0;
}

void TripRecorder::reportProgress()
{
    // Nothing is known of the length before the route is set.
    if (m_progress && m_expectedEnd > 0)
        m_progress(elapsed(), std::max(elapsed(), m_expectedEnd));
}

double TripRecorder::elapsed() const
{
    return static_cast<double>(m_clock.Monotonic().count()) / 1e6;
}

double TripRecorder::dwellSeconds() const
{
    return static_cast<double>(m_options.dwell.count()) / 1000.0;
}

int TripRecorder::row() const
{
    return m_session->Route().CurStop + 1;
}

// The time of the next frame: "12.033".
std::string TripRecorder::seconds() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f",
                  static_cast<double>(m_frame) / static_cast<double>(m_options.fps));
    return text;
}

} // namespace fb
