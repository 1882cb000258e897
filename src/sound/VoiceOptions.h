#pragma once

#include "platform/Speech.h"
#include "settings/OwnOptions.h"

namespace fb {

// The voice the options file chooses, and the options that keep a voice.
VoiceSettings VoiceFromOptions(const OwnOptions &options);
void StoreVoice(const VoiceSettings &voice, OwnOptions &options);

} // namespace fb
