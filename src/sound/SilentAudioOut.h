#pragma once

#include "sound/AudioOut.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace fb {

class Clock;

// The channels and the speech line with no device at all: nothing is opened and nothing
// sounds, but every play lasts as long as its sound by the clock, so that a synchronous play
// and the tape wait as they would with sound.
class SilentAudioOut : public AudioOut, private SpeechLine
{
public:
    explicit SilentAudioOut(const Clock &clock);

    PlayId StartClip(const std::string &alias, Clip clip) override;
    void StopChannel(const std::string &alias) override;
    bool IsPlaying(PlayId play) const override;
    SpeechLine &Speech() override { return *this; }

private:
    using Time = std::chrono::microseconds;
    struct Play
    {
        PlayId id = 0;
        Time end {};
    };

    // SpeechLine
    void StartSpeech(PcmBuffer pcm) override;
    void ContinueSpeech(std::shared_ptr<const PcmBuffer> pcm) override;
    void StopSpeech() override;
    bool SpeechActive() const override;

    Time endOf(size_t frames, int rate) const;

    const Clock &m_clock;
    mutable std::mutex m_mutex; // the speech may be started from another thread
    std::map<std::string, Play> m_channels;
    Time m_speechEnd {};
    PlayId m_lastId = 0;
};

} // namespace fb
