#pragma once

#include <cstdint>
#include <string>

namespace fb {

// The sound channels "S1".."S4".
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // wait: non-zero plays synchronously (callers pass -1 for a set option, 0 otherwise);
    // delay: milliseconds to sleep after a synchronous play.
    virtual void PlaySnd(const std::string &path, const std::string &channel, int16_t wait,
                         int16_t delay)
        = 0;
    virtual void CloseSnd() = 0;
};

} // namespace fb
