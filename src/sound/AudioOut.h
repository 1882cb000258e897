#pragma once

#include "sound/SpeechLine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace fb {

// The output format every clip is decoded to and every device plays.
constexpr int OutputRate = 44100;
constexpr int OutputChannels = 2;

// A decoded sound in the output format; shared between the decoder's cache and the mixer.
using Clip = std::shared_ptr<const PcmBuffer>;

// Where the named channels sound. A channel plays one clip at a time; channels mix.
class AudioOut
{
public:
    using PlayId = uint64_t;

    virtual ~AudioOut() = default;
    // Plays clip from its start on the channel alias, cutting what the channel played.
    virtual PlayId StartClip(const std::string &alias, Clip clip) = 0;
    virtual void StopChannel(const std::string &alias) = 0;
    // True while the play is sounding: not yet at its end, not stopped and not replaced.
    virtual bool IsPlaying(PlayId play) const = 0;
    virtual SpeechLine &Speech() = 0;
};

} // namespace fb
