/*
 * Works out a trip's next move from the stop the board shows and presses it on the panel. Next
 * picks the move, WaitBeforeNext gives the pause before it, and DoNext queues the presses and
 * reports through a callback once they have run. The position is read from the session's route
 * each time, so a step by another hand counts at once; the driver itself keeps the plan, the round
 * and whether a route has been taken.
 */
#include "TripDriver.h"

#include "app/Session.h"
#include "panel/frmCtl.h"
#include "route/RouteOperation.h"
#include "sound/mdlM_Tape.h"

#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace fb {

namespace {

using Kind = OperatorAction::Kind;

// The keypad's keys besides the digits.
constexpr int RouteKey = 10;
constexpr int SectionKey = 11;

// "12" for the lists' "00012": the digits right-aligned in places, zeros before them.
std::string padded(const std::string &digits, size_t places)
{
    // Digits beyond the places are cut from the front: "123456" in five places becomes "23456".
    const std::string kept
        = digits.size() > places ? digits.substr(digits.size() - places) : digits;
    return std::string(places - kept.size(), '0') + kept;
}

// Takes one list for each place, with the digit as the row number: "12" over five lists selects
// rows 0, 0, 0, 1, 2. The text must hold digits only.
template<size_t N> void select(const std::array<QListWidget *, N> &lists, const std::string &digits)
{
    const std::string all = padded(digits, N);
    for (size_t i = 0; i < N; ++i)
        lists[i]->setCurrentRow(all[i] - '0');
}

} // namespace

TripDriver::TripDriver(Session &session, TripPlan plan)
    : m_session(session)
    , m_plan(std::move(plan))
{ }

// CurStop counts from 0 and the rows from 1.
int TripDriver::Row() const
{
    return m_session.Route().CurStop + 1;
}

int TripDriver::LastRow() const
{
    if (!m_set)
        return 0;
    const int count = m_session.Route().StopCount;
    // A plan to row 40 on a route of 25 stops ends at 25.
    return m_plan.toRow == 0 ? count : std::min(m_plan.toRow, count);
}

// At the end of a looping plan this gives SetRoute with m_set still true, which is how setRoute
// tells a further round from the first.
TripDriver::Move TripDriver::Next() const
{
    if (!m_set)
        return Move::SetRoute;
    if (Row() < LastRow())
        return Move::Step;
    return m_plan.loop ? Move::SetRoute : Move::Finished;
}

std::chrono::milliseconds TripDriver::WaitBeforeNext() const
{
    switch (Next()) {
    case Move::SetRoute:
        // The first setting at once; each round after the last stop's stay.
        return m_set ? m_plan.dwell : std::chrono::milliseconds(0);
    case Move::Step:
        return stayAt(Row());
    case Move::Finished:
        break;
    }
    return std::chrono::milliseconds(0);
}

// The timetable's minutes from row to the next, at the plan's speed; the dwell where they do
// not go forward.
std::chrono::milliseconds TripDriver::stayAt(int row) const
{
    if (m_plan.minutesColumn == 0 || row + 1 > m_session.Route().StopCount)
        return m_plan.dwell;
    const DataIo &fares = m_session.Fares();
    const int minutes
        = fares.Row(row + 1).Cell(m_plan.minutesColumn) - fares.Row(row).Cell(m_plan.minutesColumn);
    if (minutes <= 0)
        return m_plan.dwell;
    // Three minutes at speed 2 stay 3 * 60000 / 2 = 90000 ms. The speed must be above zero.
    return std::chrono::milliseconds(std::llround(minutes * 60000.0 / m_plan.speed));
}

std::vector<int> TripDriver::UntimedStops() const
{
    std::vector<int> rows;
    if (m_plan.minutesColumn == 0)
        return rows;
    const DataIo &fares = m_session.Fares();
    // The last row is left out, as no timed stay follows it. Minutes 10, 12, 12, 15 in rows 1 to 4
    // yield row 2 alone.
    for (int row = m_session.Route().Section; row < LastRow(); ++row) {
        if (fares.Row(row + 1).Cell(m_plan.minutesColumn)
            <= fares.Row(row).Cell(m_plan.minutesColumn))
            rows.push_back(row);
    }
    return rows;
}

void TripDriver::DoNext(std::function<void(const Outcome &)> done)
{
    switch (Next()) {
    case Move::SetRoute:
        setRoute(std::move(done));
        return;
    case Move::Step:
        step(std::move(done));
        return;
    case Move::Finished:
        break;
    }
    // A finished trip answers at once, with ran and moved false.
    done(Outcome {});
}

// Entered as an operator would, so that the panel shows it as it does live: typed on the
// keypad when that is in front ("12 - 5"), else picked in the digit lists.
void TripDriver::setRoute(std::function<void(const Outcome &)> done)
{
    frmCtl &panel = m_session.Panel();
    // A copy, because the presses may run later, when FollowBoard could have changed m_plan. The
    // callback below holds this object, so the driver must still exist when it runs.
    const TripPlan plan = m_plan;
    panel.OperateTogether(
        [&panel, plan] {
            const bool keypad = panel.FrontEntryPanel() == 1;
            if (!plan.route.empty() && keypad) {
                panel.Perform({Kind::KeypadKey, RouteKey});
                for (const char digit : plan.route)
                    panel.Perform({Kind::KeypadKey, digit - '0'});
                panel.Perform({Kind::KeypadKey, SectionKey});
                for (const char digit : plan.section)
                    panel.Perform({Kind::KeypadKey, digit - '0'});
            } else if (!plan.route.empty()) {
                select(panel.List2, plan.route);
                select(panel.List3, plan.section);
            }
            return panel.Perform({Kind::RouteSet, keypad ? 1 : 0});
        },
        [this, done = std::move(done)](bool ran) {
            Outcome outcome;
            outcome.move = Move::SetRoute;
            outcome.ran = ran && m_session.Operation().RouteTaken();
            outcome.moved = outcome.ran;
            if (outcome.ran) {
                // Counted before m_set changes: the first setting leaves the round at 0, a repeat
                // adds one. A refused setting changes neither.
                m_round += m_set ? 1 : 0;
                m_set = true;
            }
            done(outcome);
        });
}

// Tape positions count from 1: at position 3 the next line is 4, found at index 3. The pointer
// leads into the tape's own list, so callers copy the text straight away.
const TapeRecord *TripDriver::nextLine() const
{
    const mdlM_Tape &tape = m_session.TapeModule();
    const int32_t next = tape.GetTapePos() + 1;
    if (!m_session.Panel().cmdTapeNext->isEnabled() || next > tape.GetTapeCount()
        || static_cast<size_t>(next) > tape.TapeLines().size())
        return nullptr;
    return &tape.TapeLines()[static_cast<size_t>(next - 1)];
}

std::string TripDriver::NextAnnouncement() const
{
    const TapeRecord *line = Next() == Move::Step ? nextLine() : nullptr;
    return line ? line->Text : std::string();
}

// "送り" while the tape has a line left, else "データ送り".
void TripDriver::step(std::function<void(const Outcome &)> done)
{
    const TapeRecord *line = nextLine();
    Outcome outcome;
    outcome.move = Move::Step;
    if (line)
        outcome.announcement = line->Text;
    // Taken before the press is queued, so that the callback can tell a press that ran from one
    // that also changed the stop.
    const int before = Row();
    m_session.Panel().Operate(line ? OperatorAction {Kind::TapeNext}
                                   : OperatorAction {Kind::Step, 1},
                              [this, before, outcome, done = std::move(done)](bool ran) mutable {
                                  outcome.ran = ran;
                                  outcome.moved = Row() != before;
                                  done(outcome);
                              });
}

// Does nothing while no route is taken. Otherwise a looping plan will set this route again, and
// the tape is placed so that the next line fits the current row.
void TripDriver::FollowBoard()
{
    const RouteState &route = m_session.Route();
    if (!m_session.Operation().RouteTaken())
        return;
    m_plan.route = route.RouteNo;
    m_plan.section = std::to_string(route.Section);
    m_set = true;
    m_session.TapeModule().PlaceForStop(static_cast<int16_t>(Row()));
}

} // namespace fb
