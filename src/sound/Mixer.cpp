#include "Mixer.h"

#include "sound/PcmConvert.h"

#include <algorithm>
#include <utility>

namespace fb {

AudioOut::PlayId Mixer::StartClip(const std::string &alias, Clip clip)
{
    Clip old; // released after the lock is dropped
    std::lock_guard<std::mutex> lock(m_mutex);
    // Makes the channel on its first use.
    Voice &voice = m_channels[alias];
    old = std::move(voice.clip);
    voice.clip = std::move(clip);
    voice.position = 0;
    // A fresh id for every start: once an alias is started again, IsPlaying finds no voice with
    // the earlier id and gives false.
    voice.id = ++m_lastId;
    return voice.id;
}

void Mixer::StopChannel(const std::string &alias)
{
    Clip old;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_channels.find(alias);
    if (it == m_channels.end())
        return;
    old = std::move(it->second.clip);
    it->second.position = 0;
}

bool Mixer::IsPlaying(AudioOut::PlayId play) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &[alias, voice] : m_channels) {
        if (voice.id == play)
            return !voice.done();
    }
    return false;
}

void Mixer::StartSpeech(PcmBuffer pcm)
{
    // Converting can take a while; do it before taking the lock.
    startSpeech(std::make_shared<PcmBuffer>(ToOutputFormat(pcm)));
}

void Mixer::StartConvertedSpeech(std::shared_ptr<const PcmBuffer> pcm)
{
    startSpeech(std::move(pcm));
}

void Mixer::startSpeech(Clip clip)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::swap(m_speech.clip, clip); // the old one is released after the lock is dropped
    m_speech.position = 0;
}

void Mixer::ContinueSpeech(std::shared_ptr<const PcmBuffer> pcm)
{
    // The rest of the speech under way and pcm are joined into one clip without the lock, then
    // swapped in at the point the device has reached meanwhile.
    Clip current;
    size_t from = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        current = m_speech.clip;
        from = m_speech.position;
    }
    const bool underWay = current && from < current->samples.size();
    Clip joined = pcm;
    int widen = 1; // a mono rest joined to a stereo piece takes two samples a frame
    if (underWay) {
        PcmBuffer rest;
        rest.sampleRate = OutputRate;
        rest.channels = current->channels;
        rest.samples.assign(current->samples.begin() + std::ptrdiff_t(from),
                            current->samples.end());
        const bool stereo = current->channels != 1 || pcm->channels != 1;
        auto both = std::make_shared<PcmBuffer>(stereo ? ToOutputFormat(rest) : std::move(rest));
        const PcmBuffer tail = stereo ? ToOutputFormat(*pcm) : *pcm;
        both->samples.insert(both->samples.end(), tail.samples.begin(), tail.samples.end());
        widen = both->channels / current->channels;
        joined = std::move(both);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_speech.clip != current)
        return; // another speech started meanwhile
    const size_t played = underWay ? (m_speech.position - from) * size_t(widen) : 0;
    std::swap(m_speech.clip, joined); // the old clip is released after the lock is dropped
    m_speech.position = played;
}

void Mixer::StopSpeech()
{
    Clip old;
    std::lock_guard<std::mutex> lock(m_mutex);
    std::swap(m_speech.clip, old);
    m_speech.position = 0;
}

bool Mixer::SpeechActive() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_speech.done();
}

void Mixer::Mix(float *out, size_t frames)
{
    const size_t samples = frames * OutputChannels;
    std::fill(out, out + samples, 0.0f);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto &entry : m_channels)
        addVoice(entry.second, out, samples);
    addVoice(m_speech, out, samples);
    // Limited only after all voices are in: 0.8 + 0.7 - 0.9 gives 0.6, where limiting after each
    // voice would give 0.1.
    for (size_t i = 0; i < samples; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::addVoice(Voice &voice, float *out, size_t samples)
{
    if (voice.done())
        return;
    const std::vector<float> &source = voice.clip->samples;
    const float *from = source.data() + voice.position;
    if (voice.clip->channels == 1) {
        // A mono voice sounds on both sides.
        const size_t n = std::min(samples / 2, source.size() - voice.position);
        for (size_t i = 0; i < n; ++i) {
            out[2 * i] += from[i];
            out[2 * i + 1] += from[i];
        }
        // The position counts source samples, and a mono clip uses one per frame: 1024 output
        // samples move it on by 512.
        voice.position += n;
        return;
    }
    // The source is taken to be interleaved like the output, so samples match one to one; a clip
    // that ends early leaves the rest of the block untouched.
    const size_t n = std::min(samples, source.size() - voice.position);
    for (size_t i = 0; i < n; ++i)
        out[i] += from[i];
    voice.position += n;
}

} // namespace fb
