/*
 * Runs a trip as a state machine that advances only when Poll is called. Staying waits for m_due,
 * Moving hands one move to the driver, and moved then enters Speaking, which lasts until the tape
 * is silent; stay sets the next m_due or stops. A pause leaves the state as it is and holds Poll
 * back. Whatever makes a new step due must also call m_wake, or the trip stands still.
 */
#include "TripPlayer.h"

#include "app/Session.h"
#include "platform/Clock.h"
#include "route/RouteOperation.h"
#include "sound/mdlM_Tape.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {

// How often the end of an announcement is looked for.
constexpr std::chrono::milliseconds SpeechPoll {50};

// Rounds up, so that a timer does not fire before the due time: 1200 µs gives 2 ms, and a time
// already past gives 0.
std::chrono::milliseconds wholeMilliseconds(std::chrono::microseconds t)
{
    return std::chrono::ceil<std::chrono::milliseconds>(std::max(t, std::chrono::microseconds(0)));
}

} // namespace

TripPlayer::TripPlayer(Session &session, const Clock &clock, Wake wake, Note note)
    : m_session(session)
    , m_clock(clock)
    , m_wake(std::move(wake))
    , m_note(std::move(note))
{ }

TripPlayer::~TripPlayer() = default;

std::chrono::microseconds TripPlayer::now() const
{
    return m_clock.Monotonic();
}

void TripPlayer::Play(TripPlan plan)
{
    m_driver = std::make_unique<TripDriver>(m_session, std::move(plan));
    m_paused = false;
    m_state = State::Staying;
    // Due at once: the first Poll makes the first move without a stay before it.
    m_due = now();
    m_wake(std::chrono::milliseconds(0));
}

bool TripPlayer::PlayFromBoard(TripPlan plan)
{
    // Checked before anything is replaced, so a refusal leaves a trip under way untouched.
    if (!m_session.Operation().RouteTaken())
        return false;
    m_driver = std::make_unique<TripDriver>(m_session, std::move(plan));
    m_driver->FollowBoard();
    m_paused = false;
    // Speaking, not Staying: an announcement still running is heard out, then a full stay follows.
    m_state = State::Speaking;
    m_wake(std::chrono::milliseconds(0));
    return true;
}

std::optional<std::string> TripPlayer::PlayTrip(const Trip &trip)
{
    TripPlan plan;
    plan.route = trip.route;
    plan.section = trip.section ? std::to_string(*trip.section) : std::string();
    // Rounded to the nearest millisecond, 2.5 s to 2500; without a value the plan keeps its own
    // dwell.
    if (trip.dwellSeconds)
        plan.dwell = std::chrono::milliseconds(std::llround(*trip.dwellSeconds * 1000));
    plan.toRow = trip.toRow.value_or(0);
    plan.loop = trip.loop;
    if (!plan.route.empty())
        Play(plan);
    else if (!PlayFromBoard(plan))
        return "no route is set: give a route to play";
    return std::nullopt;
}

std::optional<std::string> TripPlayer::PauseTrip()
{
    if (!Playing())
        return std::string(m_paused ? "the trip is paused already" : "no trip is playing");
    Pause();
    return std::nullopt;
}

std::optional<std::string> TripPlayer::ResumeTrip()
{
    if (!m_paused)
        return std::string("no trip is paused");
    Resume();
    return std::nullopt;
}

void TripPlayer::Pause()
{
    if (!m_driver || m_paused)
        return;
    // A move already under way is not called back: moved still enters Speaking, and Poll goes no
    // further until Resume.
    m_paused = true;
    if (m_state == State::Staying)
        m_left = std::max(m_due - now(), std::chrono::microseconds(0));
}

void TripPlayer::Resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    // The stay goes on with what was left: paused 3 s before the move, it has 3 s to run however
    // long the pause was.
    if (m_state == State::Staying)
        m_due = now() + m_left;
    m_wake(std::chrono::milliseconds(0));
}

void TripPlayer::TogglePause()
{
    if (m_paused)
        Resume();
    else
        Pause();
}

bool TripPlayer::Playing() const
{
    return m_driver && !m_paused && m_state != State::Stopped;
}

std::optional<double> TripPlayer::SecondsToNextMove() const
{
    if (!Playing())
        return std::nullopt;
    // Stays 0 while Moving. While Speaking the whole coming stay is given, without the rest of the
    // announcement.
    std::chrono::microseconds left {0};
    if (m_state == State::Staying)
        left = std::max(m_due - now(), std::chrono::microseconds(0));
    else if (m_state == State::Speaking)
        left = m_driver->WaitBeforeNext();
    return static_cast<double>(left.count()) / 1e6;
}

void TripPlayer::Poll()
{
    // No further wake is asked for here, which is why Resume has to ask for one.
    if (m_paused || !m_driver)
        return;
    switch (m_state) {
    case State::Stopped:
    case State::Moving:
        return;
    case State::Speaking:
        if (m_session.TapeModule().Speaking())
            m_wake(SpeechPoll);
        else
            stay();
        return;
    case State::Staying:
        // A wake asked for earlier may come before the present due time; the remainder is then
        // waited for.
        if (now() < m_due)
            m_wake(wholeMilliseconds(m_due - now()));
        else
            move();
        return;
    }
}

// The stay before the next move starts now.
void TripPlayer::stay()
{
    // Looked at only after the announcement has ended, so the last one is heard before the trip
    // stops.
    if (m_driver->Next() == TripDriver::Move::Finished) {
        m_state = State::Stopped;
        return;
    }
    const std::chrono::milliseconds wait = m_driver->WaitBeforeNext();
    m_due = now() + wait;
    m_state = State::Staying;
    m_wake(wait);
}

void TripPlayer::move()
{
    // Set before DoNext, which may call moved at once: set afterwards, it would overwrite
    // Speaking. It also makes BoardChanged ignore the changes of this move.
    m_state = State::Moving;
    // Done at once, or once the operator's own action running now has returned.
    m_driver->DoNext([this](const TripDriver::Outcome &outcome) { moved(outcome); });
}

void TripPlayer::moved(const TripDriver::Outcome &outcome)
{
    if (outcome.move == TripDriver::Move::SetRoute && !outcome.ran) {
        // The board has said why, in its own box.
        m_state = State::Stopped;
        m_note("the trip stops: its route could not be set");
        return;
    }
    // Told in round 0 only, so later rounds do not repeat it.
    if (outcome.move == TripDriver::Move::SetRoute && m_driver->Round() == 0) {
        const std::vector<int> untimed = m_driver->UntimedStops();
        if (!untimed.empty()) {
            std::string rows;
            for (const int row : untimed)
                rows += (rows.empty() ? "" : ", ") + std::to_string(row);
            m_note("the timetable has no minutes after the stops at rows " + rows
                   + ": they are held for the dwell");
        }
    }
    // A step the panel refused (the board cleared) is tried again after a stay.
    m_state = State::Speaking;
    m_wake(std::chrono::milliseconds(0));
}

void TripPlayer::BoardChanged()
{
    if (!m_driver || m_state == State::Moving)
        return;
    // The stay under way is dropped, and a full one is counted from the new stop. While paused no
    // wake is needed, as Resume gives it.
    m_driver->FollowBoard();
    m_state = State::Speaking;
    if (!m_paused)
        m_wake(std::chrono::milliseconds(0));
}

} // namespace fb
