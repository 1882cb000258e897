#pragma once

#include "route/SoundPlayer.h"
#include "sound/AudioOut.h"
#include "sound/SoundDecoder.h"

namespace fb {

class Clock;
class Waiter;

// The sound channels "S1".."S4" over an audio output: one sound per channel, channels mix, a
// synchronous play holds the caller until its sound has ended.
class mdlSndAPI : public SoundPlayer
{
public:
    mdlSndAPI(AudioOut &out, Waiter &waiter, const Clock &clock,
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
    const Clock &m_clock;
    SoundDecoder m_decoder;
};

} // namespace fb
