#pragma once

#include "sound/AudioOut.h"
#include "sound/Mixer.h"

#include <string>
#include <vector>

namespace fb::test {

// The channels' output as the device would hear it, rendered on demand into captured
// (interleaved stereo at the output rate).
class CaptureAudioOut : public AudioOut
{
public:
    PlayId StartClip(const std::string &alias, Clip clip) override
    {
        aliases.push_back(alias);
        return mixer.StartClip(alias, std::move(clip));
    }
    void StopChannel(const std::string &alias) override { mixer.StopChannel(alias); }
    bool IsPlaying(PlayId play) const override { return mixer.IsPlaying(play); }
    SpeechLine &Speech() override { return mixer; }

    void Render(size_t frames)
    {
        const size_t at = captured.size();
        captured.resize(at + frames * OutputChannels);
        mixer.Mix(captured.data() + at, frames);
    }
    size_t Frames() const { return captured.size() / OutputChannels; }
    float Left(size_t frame) const { return captured[frame * OutputChannels]; }

    Mixer mixer;
    std::vector<float> captured;
    std::vector<std::string> aliases; // of every StartClip
};

} // namespace fb::test
