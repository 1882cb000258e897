#pragma once

#include "platform/Speech.h"
#include "sound/SpeechLine.h"

#include <functional>
#include <memory>
#include <string>

namespace fb {

// espeak-ng's Japanese voice: katakana in, 22050 Hz mono PCM out. espeak-ng is one per process;
// every voice shares it and synthesises one text at a time.
class EspeakVoice
{
public:
    // nullptr, with the reason in error, when espeak-ng or its "ja" voice is missing.
    static std::unique_ptr<EspeakVoice> create(std::string &error);
    // Whether espeak-ng's data and its "ja" voice are installed, found without starting
    // espeak-ng (which takes a while); false with the reason in error.
    static bool Installed(std::string &error);

    // False when espeak-ng refused the text or cancelled() turned true on the way.
    bool Synthesize(const std::string &kana, const VoiceSettings &voice, PcmBuffer &pcm,
                    const std::function<bool()> &cancelled = {});

private:
    EspeakVoice() = default;
};

// The voice's speed and pitch in espeak-ng's units: words a minute (80..450) and 0..100.
int EspeakRate(const VoiceSettings &voice);
int EspeakPitch(const VoiceSettings &voice);

} // namespace fb
