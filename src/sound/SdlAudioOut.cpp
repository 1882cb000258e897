#include "SdlAudioOut.h"

#include "platform/ExecutablePath.h"
#include "sound/SdlLibrary.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace fb {

namespace {

constexpr int DeviceFrames = 512;
// On the dummy driver a buffer of whole milliseconds keeps the pace exact: it waits
// frames * 1000 / rate milliseconds, rounded down, per buffer.
constexpr int DummyFrames = OutputRate / 100;

} // namespace

SdlAudioOut::SdlAudioOut(OpenWhen when)
{
    if (when == OpenWhen::Now)
        Open();
}

void SdlAudioOut::Open()
{
    std::call_once(m_openerStarted, [this] {
        m_opener = std::thread([this] {
            openOnThisThread();
            // SDL keeps per-thread state (its error text) that only its own threads free.
            if (m_sdl)
                m_sdl->SDL_TLSCleanup();
        });
    });
}

void SdlAudioOut::openOnThisThread()
{
    struct Done
    {
        SdlAudioOut *out;
        ~Done()
        {
            {
                std::lock_guard<std::mutex> lock(out->m_openMutex);
                out->m_open = true;
            }
            out->m_openDone.notify_all();
        }
    } done {this};
    std::string error;
    m_sdl = OpenSdl(error);
    if (!m_sdl) {
        reportSilence(error.c_str());
        startClock();
        return;
    }
    const SdlLibrary &sdl = *m_sdl;
    // The audio subsystem brings SDL's events, which would take over SIGINT and SIGTERM and
    // leave the program deaf to them.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        m_subsystem = true;
        if (openDevice())
            return;
    }
    // No usable device: the program goes on, silently, with the same timing.
    reportSilence(sdl.SDL_GetError());
    sdl.SDL_AudioQuit();
    if (sdl.SDL_AudioInit("dummy") == 0) {
        m_dummyInit = true;
        if (openDevice())
            return;
    }
    startClock();
}

void SdlAudioOut::reportSilence(const char *why)
{
    std::fprintf(stderr, "%s: no audio device (%s); sounds play silently\n",
                 ExecutableBaseName().c_str(), why);
}

void SdlAudioOut::startClock()
{
    m_clockRunning = true;
    m_clock = std::thread(&SdlAudioOut::runClock, this);
}

SdlAudioOut::~SdlAudioOut()
{
    // Never asked for, the device was never opened.
    if (m_opener.joinable())
        m_opener.join();
    if (m_device != 0)
        m_sdl->SDL_CloseAudioDevice(m_device);
    if (m_clock.joinable()) {
        m_clockRunning = false;
        m_clock.join();
    }
    if (m_dummyInit && !m_subsystem)
        m_sdl->SDL_AudioQuit();
    if (m_subsystem)
        m_sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOut::openDevice()
{
    const SdlLibrary &sdl = *m_sdl;
    const char *driver = sdl.SDL_GetCurrentAudioDriver();
    const bool dummy = driver != nullptr && std::strcmp(driver, "dummy") == 0;
    SDL_AudioSpec want {};
    want.freq = OutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = OutputChannels;
    want.samples = static_cast<uint16_t>(dummy ? DummyFrames : DeviceFrames);
    want.callback = &SdlAudioOut::callback;
    want.userdata = this;
    SDL_AudioSpec have {};
    // No changes allowed: SDL converts to the device, the mixer always sees 44.1 kHz stereo.
    m_device = sdl.SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0)
        return false;
    sdl.SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlAudioOut::callback(void *self, uint8_t *stream, int bytes)
{
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(float) * OutputChannels);
    static_cast<SdlAudioOut *>(self)->m_mixer.Mix(reinterpret_cast<float *>(stream), frames);
}

void SdlAudioOut::runClock()
{
    using Clock = std::chrono::steady_clock;
    std::vector<float> block(DeviceFrames * OutputChannels);
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(DeviceFrames) / OutputRate));
    auto next = Clock::now();
    while (m_clockRunning) {
        m_mixer.Mix(block.data(), DeviceFrames);
        next += period;
        std::this_thread::sleep_until(next);
    }
}

void SdlAudioOut::waitUntilOpen()
{
    Open();
    std::unique_lock<std::mutex> lock(m_openMutex);
    m_openDone.wait(lock, [this] { return m_open; });
}

AudioOut::PlayId SdlAudioOut::StartClip(const std::string &alias, Clip clip)
{
    // Started before the device runs, a synchronous play would count its length from too early.
    waitUntilOpen();
    return m_mixer.StartClip(alias, std::move(clip));
}

void SdlAudioOut::StopChannel(const std::string &alias)
{
    m_mixer.StopChannel(alias);
}

bool SdlAudioOut::IsPlaying(PlayId play) const
{
    return m_mixer.IsPlaying(play);
}

SpeechLine &SdlAudioOut::Speech()
{
    return m_mixer;
}

const char *SdlAudioOut::DriverName()
{
    waitUntilOpen();
    if (m_device == 0)
        return "clock";
    const SdlLibrary &sdl = *m_sdl;
    const char *driver = sdl.SDL_GetCurrentAudioDriver();
    return driver != nullptr ? driver : "unknown";
}

} // namespace fb
