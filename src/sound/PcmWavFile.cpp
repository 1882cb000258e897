/*
 * Float samples go to disk through libsndfile, which converts them to 16 bits while writing.
 */
#include "PcmWavFile.h"

#include "sound/SndFileLibrary.h"

#include <memory>

namespace fb {

bool WritePcmWav(const std::string &path, const PcmBuffer &pcm, std::string &error)
{
    if (pcm.channels < 1 || pcm.sampleRate < 1) {
        error = "no sound format";
        return false;
    }
    const SndFileLibrary *sndfile = OpenSndFile(error);
    if (!sndfile)
        return false;
    SF_INFO info {};
    info.samplerate = pcm.sampleRate;
    info.channels = pcm.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // The deleter closes the file on every return below, including a failed write.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE *)> file(
        sndfile->sf_open(path.c_str(), SFM_WRITE, &info), sndfile->sf_close);
    // A failed open leaves no handle to ask, so the reason is read with a null one.
    if (!file) {
        error = sndfile->sf_strerror(nullptr);
        return false;
    }
    // channels is at least 1 here, so the division is valid; samples short of a whole frame are
    // left out.
    const sf_count_t frames = static_cast<sf_count_t>(pcm.samples.size()) / pcm.channels;
    if (sndfile->sf_writef_float(file.get(), pcm.samples.data(), frames) != frames) {
        error = sndfile->sf_strerror(file.get());
        return false;
    }
    return true;
}

} // namespace fb
