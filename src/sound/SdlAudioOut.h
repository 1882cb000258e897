#pragma once

#include "sound/AudioOut.h"
#include "sound/Mixer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace fb {

struct SdlLibrary;

// The channels and the speech line played through SDL's audio subsystem. Without a usable
// device it plays to SDL's silent "dummy" driver, and failing that to a clock of its own, so
// every play keeps its length either way. The device is opened on a thread of its own, since
// probing the drivers can take a tenth of a second; a clip started before that waits for it.
class SdlAudioOut : public AudioOut
{
public:
    // Asked: the opener starts at Open() or at the first clip, so that a program can keep its
    // loading of libraries out of the way of its start-up.
    enum class OpenWhen { Now, Asked };

    explicit SdlAudioOut(OpenWhen when = OpenWhen::Now);
    ~SdlAudioOut() override;
    SdlAudioOut(const SdlAudioOut &) = delete;
    SdlAudioOut &operator=(const SdlAudioOut &) = delete;

    PlayId StartClip(const std::string &alias, Clip clip) override;
    void StopChannel(const std::string &alias) override;
    bool IsPlaying(PlayId play) const override;
    SpeechLine &Speech() override;

    // Starts opening the device, once.
    void Open();
    // "pulseaudio", "alsa", "dummy", ... or "clock" for the fallback of our own.
    const char *DriverName();

private:
    static void callback(void *self, uint8_t *stream, int bytes);
    // On the opener's thread: SDL, a device, else the dummy driver, else the clock.
    void openOnThisThread();
    bool openDevice();
    static void reportSilence(const char *why);
    void startClock();
    void runClock();
    void waitUntilOpen();

    Mixer m_mixer;
    const SdlLibrary *m_sdl = nullptr; // set by the opener, null when SDL is missing
    uint32_t m_device = 0;
    bool m_subsystem = false; // SDL_InitSubSystem succeeded
    bool m_dummyInit = false; // SDL_AudioInit("dummy") by hand
    std::atomic<bool> m_clockRunning {false};
    std::thread m_clock;
    std::mutex m_openMutex;
    std::condition_variable m_openDone;
    bool m_open = false;
    std::once_flag m_openerStarted;
    std::thread m_opener;
};

} // namespace fb
