/*
 * Passes clips and speech on to one Mixer; sound is mixed only when Render is called, so the
 * caller sets the pace.
 */
#include "OfflineAudioOut.h"

namespace fb {

AudioOut::PlayId OfflineAudioOut::StartClip(const std::string &alias, Clip clip)
{
    return m_mixer.StartClip(alias, std::move(clip));
}

void OfflineAudioOut::StopChannel(const std::string &alias)
{
    m_mixer.StopChannel(alias);
}

bool OfflineAudioOut::IsPlaying(PlayId play) const
{
    return m_mixer.IsPlaying(play);
}

void OfflineAudioOut::Render(float *out, size_t frames)
{
    m_mixer.Mix(out, frames);
}

void OfflineAudioOut::StartSpeech(PcmBuffer pcm)
{
    m_mixer.StartSpeech(std::move(pcm));
    // Counted here and not in ContinueSpeech, so a speech that is continued with further sound
    // counts once.
    ++m_speechStarts;
}

void OfflineAudioOut::ContinueSpeech(std::shared_ptr<const PcmBuffer> pcm)
{
    m_mixer.ContinueSpeech(std::move(pcm));
}

void OfflineAudioOut::StopSpeech()
{
    m_mixer.StopSpeech();
}

bool OfflineAudioOut::SpeechActive() const
{
    return m_mixer.SpeechActive();
}

} // namespace fb
