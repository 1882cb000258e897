/*
 * Copies the five voice fields between the options and VoiceSettings, one function for each
 * direction; a field added to one must be added to the other to survive a round trip.
 */
#include "VoiceOptions.h"

namespace fb {

VoiceSettings VoiceFromOptions(const OwnOptions &options)
{
    VoiceSettings voice;
    voice.engine = options.SpeechEngine;
    voice.voiceFile = options.VoiceFile;
    voice.speed = options.SpeechSpeed;
    voice.halfTones = options.SpeechPitch;
    voice.volume = options.SpeechVolume;
    return voice;
}

void StoreVoice(const VoiceSettings &voice, OwnOptions &options)
{
    options.SpeechEngine = voice.engine;
    options.VoiceFile = voice.voiceFile;
    options.SpeechSpeed = voice.speed;
    options.SpeechPitch = voice.halfTones;
    options.SpeechVolume = voice.volume;
}

} // namespace fb
