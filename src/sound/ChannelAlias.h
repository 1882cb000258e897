#pragma once

#include <string>

namespace fb {

enum class SoundType { None, Wave, Mpeg, Sequencer };

// The device type of a sound file by the last three characters of its path, upper-cased and
// trimmed: WAV, MP3 or MID; anything else is not played.
SoundType SoundTypeOf(const std::string &path);

// A channel's name: the executable's base name followed by the suffix ("fareboardS1").
std::string ChannelAlias(const std::string &suffix);

} // namespace fb
