#pragma once

#include "sound/AudioOut.h"
#include "sound/Mixer.h"

#include <atomic>
#include <cstddef>

namespace fb {

// The program's mixer with no device behind it: the recorder pulls each stretch of sound
// when its picture is made, so sound and picture share one clock.
class OfflineAudioOut : public AudioOut, private SpeechLine
{
public:
    PlayId StartClip(const std::string &alias, Clip clip) override;
    void StopChannel(const std::string &alias) override;
    bool IsPlaying(PlayId play) const override;
    SpeechLine &Speech() override { return *this; }

    // The next frames of interleaved stereo at the output rate.
    void Render(float *out, size_t frames);
    // How many speeches have started so far.
    int SpeechStarts() const { return m_speechStarts; }

private:
    void StartSpeech(PcmBuffer pcm) override;
    void ContinueSpeech(std::shared_ptr<const PcmBuffer> pcm) override;
    void StopSpeech() override;
    bool SpeechActive() const override;

    Mixer m_mixer;
    std::atomic<int> m_speechStarts {0};
};

} // namespace fb
