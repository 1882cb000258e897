/*
 * Keeps time for sounds that nobody hears: starting a clip or speech turns its frame count into an
 * end time on the clock, and the queries compare that time with now. A play that runs out needs no
 * thread or callback, as its entry simply stops counting as playing.
 */
#include "SilentAudioOut.h"

#include "platform/Clock.h"

#include <algorithm>

namespace fb {

SilentAudioOut::SilentAudioOut(const Clock &clock)
    : m_clock(clock)
{ }

SilentAudioOut::Time SilentAudioOut::endOf(size_t frames, int rate) const
{
    // Microseconds: 22050 frames at 44100 a second give 500000.
    const auto length = Time(static_cast<Time::rep>(frames * 1000000.0 / rate));
    return m_clock.Monotonic() + length;
}

AudioOut::PlayId SilentAudioOut::StartClip(const std::string &alias, Clip clip)
{
    const size_t frames = clip ? clip->samples.size() / OutputChannels : 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces the alias's former play, whose id is then found nowhere and reads as finished.
    m_channels[alias] = {++m_lastId, endOf(frames, OutputRate)};
    return m_lastId;
}

void SilentAudioOut::StopChannel(const std::string &alias)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_channels.erase(alias);
}

bool SilentAudioOut::IsPlaying(PlayId play) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &[alias, channel] : m_channels)
        if (channel.id == play)
            return m_clock.Monotonic() < channel.end;
    return false;
}

void SilentAudioOut::StartSpeech(PcmBuffer pcm)
{
    const size_t frames = pcm.channels > 0 ? pcm.samples.size() / pcm.channels : 0;
    // Without a valid rate the speech ends now, which also avoids dividing by zero.
    const Time end = pcm.sampleRate > 0 ? endOf(frames, pcm.sampleRate) : m_clock.Monotonic();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_speechEnd = end;
}

void SilentAudioOut::ContinueSpeech(std::shared_ptr<const PcmBuffer> pcm)
{
    const size_t frames = pcm->channels > 0 ? pcm->samples.size() / pcm->channels : 0;
    const auto length = Time(static_cast<Time::rep>(frames * 1000000.0 / OutputRate));
    std::lock_guard<std::mutex> lock(m_mutex);
    // With 2 s still to run, a 1 s piece ends 3 s from now; after a pause it counts from now, not
    // from the old end.
    m_speechEnd = std::max(m_speechEnd, m_clock.Monotonic()) + length;
}

void SilentAudioOut::StopSpeech()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_speechEnd = {};
}

bool SilentAudioOut::SpeechActive() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clock.Monotonic() < m_speechEnd;
}

} // namespace fb
