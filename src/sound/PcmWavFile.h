#pragma once

#include "sound/SpeechLine.h"

#include <string>

namespace fb {

// Writes pcm as a 16-bit PCM WAV file; false, with the reason in error, when it cannot.
bool WritePcmWav(const std::string &path, const PcmBuffer &pcm, std::string &error);

} // namespace fb
