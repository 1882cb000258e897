#pragma once

#include <optional>
#include <string>

namespace fb {

// One request of the control channel, its arguments checked: what a client asks the panel to
// do, or asks about the board.
struct RemoteCommand
{
    enum class Verb {
        Route, // typed on the keypad, then its "リセット"
        Next, // "データ送り"
        Back, // "データ戻し"
        Clear, // "表示消去" on or off
        LateNight, // "深夜料金" on or off
        Backlight, // "OFF", "ON1" or "ON2"
        Tape, // the tape's "送り" or "戻し"
        StopTape, // the tape's "■"
        State,
        Subscribe,
        Play, // the trip player: a route, or the one the board shows
        Pause,
        Resume,
    };

    Verb verb = Verb::State;
    std::string route; // Route, Play: 1 to 5 digits, exactly as typed; Play: may be empty
    std::optional<int> section; // Route, Play: 0..999; none types nothing after "区間"
    bool on = false; // Clear, LateNight
    int mode = 0; // Backlight: 0 OFF, 1 ON1, 2 ON2
    bool forward = true; // Tape: "送り" or "戻し"
    std::optional<double> dwell; // Play: seconds at each stop
    std::optional<int> toRow; // Play: the last row
    bool loop = false; // Play: round and round
};

} // namespace fb
