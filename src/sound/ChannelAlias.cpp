/*
 * Sorts sound files into device types by how their path ends, and builds channel names from the
 * running executable's base name.
 */
#include "ChannelAlias.h"

#include "platform/ExecutablePath.h"

#include <cctype>

namespace fb {

SoundType SoundTypeOf(const std::string &path)
{
    // The cut comes before the trim, so a blank after the ending costs a letter: "a.mp3 " leaves
    // "P3" and gives None.
    std::string ending = path.size() >= 3 ? path.substr(path.size() - 3) : path;
    const size_t first = ending.find_first_not_of(" \t");
    const size_t last = ending.find_last_not_of(" \t");
    ending = first == std::string::npos ? std::string() : ending.substr(first, last - first + 1);
    for (char &c : ending)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ending == "WAV")
        return SoundType::Wave;
    if (ending == "MP3")
        return SoundType::Mpeg;
    if (ending == "MID")
        return SoundType::Sequencer;
    return SoundType::None;
}

std::string ChannelAlias(const std::string &suffix)
{
    return ExecutableBaseName() + suffix;
}

} // namespace fb
