#pragma once

#include "sound/AudioOut.h"
#include "sound/ChannelAlias.h"
#include "sound/MidiRenderer.h"

#include <cstdint>
#include <map>
#include <string>

namespace fb {

// Sound files to clips in the output format: WAV and MP3 through libsndfile, MIDI through the
// synthesiser. Clips are kept by path and modification time, since route entry plays the same
// click again and again. Used from the interface thread only.
class SoundDecoder
{
public:
    explicit SoundDecoder(std::string soundFont = MidiRenderer::DefaultSoundFont);

    // The clip, or null with error set when the file cannot be read as type.
    Clip Decode(const std::string &path, SoundType type, std::string &error);

    static constexpr size_t CacheSize = 32;

private:
    static bool decodeSampled(const std::string &path, PcmBuffer &pcm, std::string &error);

    struct Entry
    {
        int64_t modified = 0;
        int64_t size = 0;
        SoundType type = SoundType::None;
        Clip clip;
        uint64_t lastUse = 0;
    };
    MidiRenderer m_midi;
    std::map<std::string, Entry> m_cache;
    uint64_t m_uses = 0;
};

} // namespace fb
