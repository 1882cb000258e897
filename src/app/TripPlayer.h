#pragma once

#include "app/TripDriver.h"
#include "remote/RemotePlayer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fb {

class Clock;
class Session;

// A whole trip on the live board, by itself: the trip driver's moves on the clock of the
// running program, each stay counted from the end of the announcement before it. The operator
// keeps the panel: a stop set by any other hand is where the trip goes on from.
//
// It runs by being polled: Poll does what is due and asks wake to have it called again after a
// while, so that the program polls it from a timer and a test from a clock of its own.
class TripPlayer : public RemotePlayer
{
public:
    using Wake = std::function<void(std::chrono::milliseconds after)>;
    // Takes the player's notes: a route it cannot play, the stops without a timetable.
    using Note = std::function<void(const std::string &line)>;

    TripPlayer(Session &session, const Clock &clock, Wake wake, Note note);
    ~TripPlayer() override;

    // Plays plan from its route setting on; a plan without a route presses the リセット of the
    // entry panel in front as it stands.
    void Play(TripPlan plan);
    // Plays on from the stop the board shows, its route and section the plan's; false when no
    // route is set.
    bool PlayFromBoard(TripPlan plan);
    void Pause();
    void Resume();
    // The player's key: pauses a trip that plays, resumes one that is paused.
    void TogglePause();

    // A trip is under way and not paused.
    bool Playing() const override;
    bool Paused() const { return m_paused; }
    // Seconds until the next move, when it is known.
    std::optional<double> SecondsToNextMove() const override;

    // RemotePlayer: the trip's stays are the dwell, 5 s unless the trip gives another.
    std::optional<std::string> PlayTrip(const Trip &trip) override;
    std::optional<std::string> PauseTrip() override;
    std::optional<std::string> ResumeTrip() override;
    // The trip's driver, none before the first Play.
    const TripDriver *Driver() const { return m_driver.get(); }

    void Poll();
    // The board has changed: by another hand unless the player is making a move itself.
    void BoardChanged();

private:
    enum class State { Stopped, Moving, Speaking, Staying };

    void move();
    void moved(const TripDriver::Outcome &outcome);
    void stay();
    std::chrono::microseconds now() const;

    Session &m_session;
    const Clock &m_clock;
    Wake m_wake;
    Note m_note;
    std::unique_ptr<TripDriver> m_driver;
    State m_state = State::Stopped;
    bool m_paused = false;
    std::chrono::microseconds m_due {0}; // the next move, while staying
    std::chrono::microseconds m_left {0}; // of the stay, while paused
};

} // namespace fb
