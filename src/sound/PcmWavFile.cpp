#include "PcmWavFile.h"

#include <sndfile.h>

#include <memory>

namespace fb {

bool WritePcmWav(const std::string &path, const PcmBuffer &pcm, std::string &error)
{
    if (pcm.channels < 1 || pcm.sampleRate < 1) {
        error = "no sound format";
        return false;
    }
    SF_INFO info {};
    info.samplerate = pcm.sampleRate;
    info.channels = pcm.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    std::unique_ptr<SNDFILE, int (*)(SNDFILE *)> file(sf_open(path.c_str(), SFM_WRITE, &info),
                                                      sf_close);
    if (!file) {
        error = sf_strerror(nullptr);
        return false;
    }
    const sf_count_t frames = static_cast<sf_count_t>(pcm.samples.size()) / pcm.channels;
    if (sf_writef_float(file.get(), pcm.samples.data(), frames) != frames) {
        error = sf_strerror(file.get());
        return false;
    }
    return true;
}

} // namespace fb
