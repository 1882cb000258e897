/*
 * Turns sound requests into values a test can compare: PlaySnd appends a Play, CloseSnd just
 * raises a count. The order of the plays is kept, but not where a close fell among them.
 */
#pragma once

#include "route/SoundPlayer.h"

#include <ostream>
#include <string>
#include <vector>

namespace fb::test {

// Records every PlaySnd call.
class FakeSoundPlayer : public SoundPlayer
{
public:
    struct Play
    {
        std::string path;
        std::string channel;
        int16_t wait;
        int16_t delay;
        // A field added to Play must be compared here too, or differences in it go unnoticed.
        bool operator==(const Play &o) const
        {
            return path == o.path && channel == o.channel && wait == o.wait && delay == o.delay;
        }
        // Readable in test failures.
        friend std::ostream &operator<<(std::ostream &out, const Play &p)
        {
            return out << "PlaySnd(\"" << p.path << "\", " << p.channel << ", " << p.wait << ", "
                       << p.delay << ")";
        }
    };
    void PlaySnd(const std::string &path, const std::string &channel, int16_t wait,
                 int16_t delay) override
    {
        plays.push_back({path, channel, wait, delay});
    }
    void CloseSnd() override { ++closes; }

    std::vector<Play> plays;
    int closes = 0;
};

} // namespace fb::test
