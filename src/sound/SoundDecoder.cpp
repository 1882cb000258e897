/*
 * Turns a sound file into a shared clip, from the cache when the file is unchanged. Decode() first
 * takes the file's time and size, then looks for an entry that matches them and the type, and
 * otherwise decodes by type, converts the result with ToOutputFormat() and stores it. A counter
 * raised at each hit and each store orders the entries by use, so that the least recently used one
 * makes room.
 */
#include "SoundDecoder.h"

#include "sound/PcmConvert.h"
#include "sound/SndFileLibrary.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace fb {

namespace {

struct SndFileCloser
{
    // Kept in the deleter because sf_close is a pointer in the loaded table, not a linked
    // function.
    const SndFileLibrary *sndfile;
    void operator()(SNDFILE *f) const { sndfile->sf_close(f); }
};

// The error_code overloads turn a missing or unreadable file into false instead of an exception.
// The outputs are set when both queries succeed.
bool fileStamp(const std::string &path, int64_t &modified, int64_t &size)
{
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec)
        return false;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (ec)
        return false;
    modified = static_cast<int64_t>(time.time_since_epoch().count());
    size = static_cast<int64_t>(bytes);
    return true;
}

} // namespace

SoundDecoder::SoundDecoder(std::string soundFont)
    : m_midi(std::move(soundFont))
{ }

Clip SoundDecoder::Decode(const std::string &path, SoundType type, std::string &error)
{
    int64_t modified = 0;
    int64_t size = 0;
    if (!fileStamp(path, modified, size)) {
        error = "no such file: " + path;
        return nullptr;
    }
    // The type is compared too, since the same path asked for as another type takes another
    // decoder.
    const auto cached = m_cache.find(path);
    if (cached != m_cache.end() && cached->second.modified == modified
        && cached->second.size == size && cached->second.type == type) {
        cached->second.lastUse = ++m_uses;
        return cached->second.clip;
    }

    PcmBuffer pcm;
    bool ok = false;
    if (type == SoundType::Wave || type == SoundType::Mpeg)
        ok = decodeSampled(path, pcm, error);
    else if (type == SoundType::Sequencer)
        ok = m_midi.Render(path, pcm, error);
    else
        error = "not a sound type: " + path;
    if (!ok)
        return nullptr;
    Clip clip = std::make_shared<const PcmBuffer>(ToOutputFormat(pcm));

    // A changed file already has an entry, which is overwritten below, so it pushes nothing out.
    // With 32 entries, a new path first removes the one with the smallest lastUse.
    if (cached == m_cache.end() && m_cache.size() >= CacheSize) {
        const auto oldest
            = std::min_element(m_cache.begin(), m_cache.end(), [](const auto &a, const auto &b) {
                  return a.second.lastUse < b.second.lastUse;
              });
        m_cache.erase(oldest);
    }
    // Reached after a successful decode, so failures are not cached and the next call tries the
    // file again.
    m_cache[path] = Entry {modified, size, type, clip, ++m_uses};
    return clip;
}

bool SoundDecoder::decodeSampled(const std::string &path, PcmBuffer &pcm, std::string &error)
{
    const SndFileLibrary *sndfile = OpenSndFile(error);
    if (!sndfile)
        return false;
    SF_INFO info {};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sndfile->sf_open(path.c_str(), SFM_READ, &info),
                                                 SndFileCloser {sndfile});
    if (!file) {
        // With no handle to ask, null makes libsndfile report the error of the failed open.
        error = std::string("unreadable sound file: ") + sndfile->sf_strerror(nullptr);
        return false;
    }
    if (info.channels <= 0 || info.samplerate <= 0) {
        error = "sound file without channels or rate: " + path;
        return false;
    }
    pcm.sampleRate = info.samplerate;
    pcm.channels = info.channels;
    pcm.samples.clear();
    // Read to the end rather than trust the header's frame count, which a damaged file can
    // make huge.
    constexpr sf_count_t BlockFrames = 4096;
    std::vector<float> block(static_cast<size_t>(BlockFrames * info.channels));
    for (;;) {
        const sf_count_t got = sndfile->sf_readf_float(file.get(), block.data(), BlockFrames);
        if (got <= 0)
            break;
        // The count is in frames, so it is multiplied by the channels. A stereo file of 5000
        // frames gives 4096 and then 904, and the second pass appends 1808 floats, leaving out the
        // old samples behind them.
        pcm.samples.insert(pcm.samples.end(), block.begin(),
                           block.begin() + static_cast<ptrdiff_t>(got * info.channels));
    }
    return true;
}

} // namespace fb
