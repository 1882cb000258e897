#include "PcmConvert.h"

#include "sound/AudioOut.h"
#include "sound/SdlLibrary.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace fb {

namespace {

struct StreamDeleter
{
    const SdlLibrary *sdl;
    void operator()(SDL_AudioStream *s) const { sdl->SDL_FreeAudioStream(s); }
};

// The first min(channels, 2) channels of pcm, interleaved.
std::vector<float> firstChannels(const PcmBuffer &pcm, size_t channels)
{
    const size_t from = static_cast<size_t>(pcm.channels);
    if (from == channels)
        return pcm.samples;
    const size_t frames = pcm.samples.size() / from;
    std::vector<float> kept(frames * channels);
    for (size_t f = 0; f < frames; ++f)
        for (size_t c = 0; c < channels; ++c)
            kept[f * channels + c] = pcm.samples[f * from + c];
    return kept;
}

// samples of channels interleaved channels from rate to the output rate: outFrames frames.
// Empty when SDL cannot convert.
std::vector<float> resample(std::vector<float> samples, int channels, int rate, size_t outFrames)
{
    std::string error;
    const SdlLibrary *sdl = OpenSdl(error);
    if (!sdl)
        return {};
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
        sdl->SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                                static_cast<Uint8>(channels), OutputRate),
        StreamDeleter {sdl});
    if (!stream)
        return {};
    const auto width = static_cast<size_t>(channels);
    // SDL keeps back the last few hundred input frames on flush: push silence after them and
    // trim the result to the length the rate implies. Blocks keep every size within an int.
    const size_t block = 65536 * width;
    samples.resize(samples.size() + 4096 * width, 0.0f);
    for (size_t at = 0; at < samples.size(); at += block) {
        const size_t n = std::min(block, samples.size() - at);
        if (sdl->SDL_AudioStreamPut(stream.get(), samples.data() + at, static_cast<int>(n * 4))
            != 0)
            return {};
    }
    if (sdl->SDL_AudioStreamFlush(stream.get()) != 0)
        return {};
    std::vector<float> result;
    result.reserve(outFrames * width + block);
    std::vector<float> chunk(block);
    for (;;) {
        const int got
            = sdl->SDL_AudioStreamGet(stream.get(), chunk.data(), static_cast<int>(block * 4));
        if (got <= 0)
            break;
        result.insert(result.end(), chunk.begin(), chunk.begin() + got / 4);
    }
    result.resize(outFrames * width, 0.0f);
    return result;
}

} // namespace

PcmBuffer ToOutputRate(const PcmBuffer &pcm)
{
    PcmBuffer result;
    result.sampleRate = OutputRate;
    result.channels = std::clamp(pcm.channels, 1, 2);
    if (pcm.channels <= 0 || pcm.sampleRate <= 0 || pcm.samples.empty())
        return result;
    std::vector<float> kept = firstChannels(pcm, static_cast<size_t>(result.channels));
    if (pcm.sampleRate != OutputRate) {
        const size_t inFrames = kept.size() / static_cast<size_t>(result.channels);
        const size_t outFrames = static_cast<size_t>(
            std::llround(static_cast<double>(inFrames) * OutputRate / pcm.sampleRate));
        kept = resample(std::move(kept), result.channels, pcm.sampleRate, outFrames);
    }
    result.samples = std::move(kept);
    return result;
}

PcmBuffer ToOutputFormat(const PcmBuffer &pcm)
{
    // SDL resamples each channel on its own: a mono voice is resampled once and then doubled,
    // the same samples as resampling it doubled, in half the time.
    PcmBuffer result = ToOutputRate(pcm);
    if (result.channels == OutputChannels)
        return result;
    std::vector<float> stereo(result.samples.size() * 2);
    for (size_t f = 0; f < result.samples.size(); ++f)
        stereo[2 * f] = stereo[2 * f + 1] = result.samples[f];
    result.samples = std::move(stereo);
    result.channels = OutputChannels;
    return result;
}

} // namespace fb
