#pragma once

#include <array>
#include <optional>
#include <string>

namespace fb {

// What the board and the panel show, as the control channel reports it.
struct BoardState
{
    std::string route; // as entered
    int section = 0;
    int row = 1; // the current stop's 1-based row
    int stopCount = 0;
    std::string name; // the current stop's name
    std::array<std::string, 40> fares {}; // the lit characters of Degit(1..40), "" when dark
    // The numbers last written to Degit(1..40); none for a text that reads as no number.
    std::array<std::optional<double>, 40> values {};
    bool lateNight = false;
    bool cleared = false;
    int backlight = 0;
    int tapePos = 0;
    bool playing = false; // the trip player drives the board
    std::optional<double> nextStopSeconds; // to the player's next move, to the tenth

    bool operator==(const BoardState &o) const
    {
        return route == o.route && section == o.section && row == o.row && stopCount == o.stopCount
            && name == o.name && fares == o.fares && values == o.values && lateNight == o.lateNight
            && cleared == o.cleared && backlight == o.backlight && tapePos == o.tapePos
            && playing == o.playing && nextStopSeconds == o.nextStopSeconds;
    }
    bool operator!=(const BoardState &o) const { return !(*this == o); }
};

} // namespace fb
