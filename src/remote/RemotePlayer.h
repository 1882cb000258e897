#pragma once

#include <optional>
#include <string>

namespace fb {

// What the control channel asks of the trip player.
class RemotePlayer
{
public:
    // A trip as the channel's "play" gives it; none of its fields is required.
    struct Trip
    {
        std::string route; // empty: the route the board shows, from the stop it shows
        std::optional<int> section;
        std::optional<double> dwellSeconds;
        std::optional<int> toRow;
        bool loop = false;
    };

    virtual ~RemotePlayer() = default;
    // Each returns why it cannot, or nothing when it has done it.
    virtual std::optional<std::string> PlayTrip(const Trip &trip) = 0;
    virtual std::optional<std::string> PauseTrip() = 0;
    virtual std::optional<std::string> ResumeTrip() = 0;
    // A trip is under way and not paused.
    virtual bool Playing() const = 0;
    virtual std::optional<double> SecondsToNextMove() const = 0;
};

} // namespace fb
