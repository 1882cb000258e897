#include "RouteOperation.h"

#include "platform/AppError.h"
#include "route/RouteRules.h"

namespace fb {

namespace {

// The digit slot of an information option, 1..40; a stored index outside the list is refused
// rather than written past the board.
int16_t slotOf(const InfoDigitOption &option)
{
    const int slot = option.Slot + 1;
    if (slot < 1 || slot > 40)
        throw OutOfRangeError();
    return static_cast<int16_t>(slot);
}

} // namespace

void RouteOperation::DispData(int16_t stop)
{
    const Running running(*this, true);
    const FareRecord &row = m_deps.dataIo.Row(stop);
    const Settings &s = m_deps.settings;
    BoardView &board = m_deps.board;

    const bool lateNight = m_deps.panel.LateNightChecked();
    for (int i = m_deps.route.Section; i <= 40; ++i) {
        if (i < 1)
            continue;
        const int16_t fare = row.Cell(i);
        board.SetDegitValue(static_cast<int16_t>(i), lateNight ? LateNightFare(fare) : fare);
    }

    // Later options win a shared slot, and every one of them covers the fare of its slot.
    if (s.InfoStopOrder.Check)
        board.SetDegitValue(slotOf(s.InfoStopOrder),
                            static_cast<int16_t>(s.InfoCountFromZero ? stop - 1 : stop));
    if (s.InfoTicketNo.Check)
        board.SetDegitValue(slotOf(s.InfoTicketNo), row.TicketNo);
    if (s.InfoRouteNo.Check)
        board.SetDegitValue(slotOf(s.InfoRouteNo), m_deps.route.RouteNo);
    if (s.InfoDataColumn.Check) {
        const int column = s.InfoDataColumn.Column + 1;
        if (column < 1 || column > 150)
            throw OutOfRangeError();
        board.SetDegitValue(slotOf(s.InfoDataColumn), row.Cell(column));
    }

    m_deps.preview.PreviewStep(stop);
    m_deps.waiter.LetEventsRun();
    board.SetChimei(row.Name);
}

} // namespace fb
