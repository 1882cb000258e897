#pragma once

#include "sound/AudioOut.h"
#include "sound/SpeechLine.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace fb {

// The channels and the speech line, summed into the output format by Mix.
//
// Mix runs on the device's thread, everything else on the interface thread. One mutex guards
// the state: a lock is held only to swap a clip pointer or to sum one short block, so the
// device never waits long, and a clip is never freed under the lock or on the device thread
// (a finished clip stays referenced until the interface thread replaces it).
class Mixer : public SpeechLine
{
public:
    AudioOut::PlayId StartClip(const std::string &alias, Clip clip);
    void StopChannel(const std::string &alias);
    bool IsPlaying(AudioOut::PlayId play) const;

    void StartSpeech(PcmBuffer pcm) override;
    void StartConvertedSpeech(std::shared_ptr<const PcmBuffer> pcm) override;
    void ContinueSpeech(std::shared_ptr<const PcmBuffer> pcm) override;
    void StopSpeech() override;
    bool SpeechActive() const override;

    // Fills frames of interleaved stereo float; silence where nothing plays.
    void Mix(float *out, size_t frames);

private:
    struct Voice
    {
        Clip clip;
        size_t position = 0; // in samples of the clip
        AudioOut::PlayId id = 0;
        bool done() const { return !clip || position >= clip->samples.size(); }
    };
    static void addVoice(Voice &voice, float *out, size_t samples);
    void startSpeech(Clip clip);

    mutable std::mutex m_mutex;
    std::map<std::string, Voice> m_channels;
    Voice m_speech;
    AudioOut::PlayId m_lastId = 0;
};

} // namespace fb
