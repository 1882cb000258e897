#include "PcmConvert.h"

#include "sound/AudioOut.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace fb {

namespace {

std::vector<float> toStereo(const PcmBuffer &pcm)
{
    const size_t channels = static_cast<size_t>(pcm.channels);
    const size_t frames = pcm.samples.size() / channels;
    std::vector<float> stereo(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        const float *in = pcm.samples.data() + f * channels;
        stereo[2 * f] = in[0];
        stereo[2 * f + 1] = channels > 1 ? in[1] : in[0];
    }
    return stereo;
}

struct StreamDeleter
{
    void operator()(SDL_AudioStream *s) const { SDL_FreeAudioStream(s); }
};

} // namespace

PcmBuffer ToOutputFormat(const PcmBuffer &pcm)
{
    PcmBuffer result;
    result.sampleRate = OutputRate;
    result.channels = OutputChannels;
    if (pcm.channels <= 0 || pcm.sampleRate <= 0 || pcm.samples.empty())
        return result;
    std::vector<float> stereo = toStereo(pcm);
    if (pcm.sampleRate == OutputRate) {
        result.samples = std::move(stereo);
        return result;
    }
    const size_t inFrames = stereo.size() / 2;
    const size_t outFrames = static_cast<size_t>(
        std::llround(static_cast<double>(inFrames) * OutputRate / pcm.sampleRate));
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
        SDL_NewAudioStream(AUDIO_F32SYS, 2, pcm.sampleRate, AUDIO_F32SYS, 2, OutputRate));
    if (!stream)
        return result;
    // SDL keeps back the last few hundred input frames on flush: push silence after them and
    // trim the result to the length the rate implies. Blocks keep every size within an int.
    const size_t block = 65536 * 2;
    stereo.resize(stereo.size() + 4096 * 2, 0.0f);
    for (size_t at = 0; at < stereo.size(); at += block) {
        const size_t n = std::min(block, stereo.size() - at);
        if (SDL_AudioStreamPut(stream.get(), stereo.data() + at, static_cast<int>(n * 4)) != 0)
            return result;
    }
    if (SDL_AudioStreamFlush(stream.get()) != 0)
        return result;
    result.samples.reserve(outFrames * 2 + block);
    std::vector<float> chunk(block);
    for (;;) {
        const int got = SDL_AudioStreamGet(stream.get(), chunk.data(), static_cast<int>(block * 4));
        if (got <= 0)
            break;
        result.samples.insert(result.samples.end(), chunk.begin(), chunk.begin() + got / 4);
    }
    result.samples.resize(outFrames * 2, 0.0f);
    return result;
}

} // namespace fb
