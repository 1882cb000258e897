#pragma once

#include "sound/AudioOut.h"
#include "sound/SoundDecoder.h"
#include "sound/SoundPlayer.h"

namespace fb {

class Waiter;

// The sound channels "S1".."S4" over an audio output: one sound per channel, channels mix, a
// synchronous play holds the caller until its sound has ended.
class mdlSndAPI : public SoundPlayer
{
public:
    mdlSndAPI(AudioOut &out, Waiter &waiter,
              std::string soundFont = MidiRenderer::DefaultSoundFont);

    void PlaySnd(const std::string &path, const std::string &channel, int16_t wait,
                 int16_t delay) override;
    void CloseSnd() override;

    // A synchronous play that the output never finishes (a lost device) is given up this long
    // after the sound's own length.
    static constexpr int SyncGraceMs = 2000;

private:
    AudioOut &m_out;
    Waiter &m_waiter;
    SoundDecoder m_decoder;
};

} // namespace fb
