#pragma once

#include <memory>
#include <vector>

namespace fb {

// A stretch of sound as interleaved float samples at any rate and channel count.
struct PcmBuffer
{
    int sampleRate = 44100;
    int channels = 2;
    std::vector<float> samples; // interleaved, -1..1
};

// The speech line of the mixer: spoken announcements play here, over the sound channels.
class SpeechLine
{
public:
    virtual ~SpeechLine() = default;
    // Starts pcm at once, cutting any speech under way; the mixer converts rate and channels.
    virtual void StartSpeech(PcmBuffer pcm) = 0;
    // Starts pcm, already at the output rate (44.1 kHz, mono or stereo), at once: what the
    // engine made ready ahead, which it keeps for another time.
    virtual void StartConvertedSpeech(std::shared_ptr<const PcmBuffer> pcm) { StartSpeech(*pcm); }
    // Plays pcm, already at the output rate, right after the speech under way, with no gap;
    // at once when none is under way. A line made in pieces goes on this way.
    virtual void ContinueSpeech(std::shared_ptr<const PcmBuffer> pcm) = 0;
    virtual void StopSpeech() = 0;
    virtual bool SpeechActive() const = 0;
};

} // namespace fb
