#pragma once

#include "sound/SpeechLine.h"

namespace fb {

// pcm at any rate and channel count as 44.1 kHz stereo float, same duration. Mono is doubled
// onto both sides; of more than two channels the first two are kept.
PcmBuffer ToOutputFormat(const PcmBuffer &pcm);
// pcm at 44.1 kHz, same duration, mono kept mono: half the memory of ToOutputFormat for a voice.
// Of more than two channels the first two are kept.
PcmBuffer ToOutputRate(const PcmBuffer &pcm);

} // namespace fb
