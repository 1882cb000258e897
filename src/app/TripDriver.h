#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace fb {

class Session;
struct TapeRecord;

// What a trip does: the route and section to set (empty: the entry panel in front as it
// stands), how far the bus goes and how long it stays at each stop.
struct TripPlan
{
    std::string route; // digits, as typed
    std::string section;
    int toRow = 0; // 0: the last stop
    std::chrono::milliseconds dwell {5000};
    // 41..150: the stays come from the timetable's minutes in this data column, divided by
    // speed; 0: every stay is the dwell.
    int minutesColumn = 0;
    double speed = 1;
    bool loop = false; // after the last stop and a dwell, the route is set again
};

// One trip driven on the control panel as an operator drives it, for the video and the live
// player alike: the route setting, then at every stop a stay and "送り" (or "データ送り" where
// the tape has no line left), to the plan's last stop, and round again when the plan loops.
// It decides and presses through the operator queue; the waits, the clock and the speech are
// its caller's.
class TripDriver
{
public:
    enum class Move { SetRoute, Step, Finished };
    struct Outcome
    {
        Move move = Move::Finished;
        bool ran = false; // false: the control was disabled, or the route was refused
        bool moved = false; // the bus is at another stop
        std::string announcement; // the tape's line that "送り" speaks; empty for "データ送り"
    };

    TripDriver(Session &session, TripPlan plan);

    Move Next() const;
    // How long the trip waits before the next move, from the end of the last one's speech.
    std::chrono::milliseconds WaitBeforeNext() const;
    // The tape's line that the next move speaks; empty when it speaks none.
    std::string NextAnnouncement() const;
    // Presses for the next move; done learns how it went once it has run.
    void DoNext(std::function<void(const Outcome &)> done);

    // A move of another hand: the trip goes on from the stop the board shows, the tape placed
    // for it, and a route set by hand becomes the trip's.
    void FollowBoard();

    int Row() const;
    // The plan's last stop on the route set; 0 before a route is set.
    int LastRow() const;
    int Round() const { return m_round; }
    // The stops whose stay is the dwell because the timetable gives no time after them.
    std::vector<int> UntimedStops() const;

private:
    void setRoute(std::function<void(const Outcome &)> done);
    void step(std::function<void(const Outcome &)> done);
    std::chrono::milliseconds stayAt(int row) const;
    const TapeRecord *nextLine() const;

    Session &m_session;
    TripPlan m_plan;
    bool m_set = false; // a route is set for the current round
    int m_round = 0;
};

} // namespace fb
