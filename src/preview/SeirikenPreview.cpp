/*
 * Gathers what a ticket shows, from the settings, the stop's data row, the route and the clock,
 * and passes it to the pane for drawing.
 */
#include "preview/SeirikenPreview.h"

#include "platform/Clock.h"
#include "route/DataIo.h"
#include "route/RouteState.h"
#include "settings/Settings.h"

#include <limits>

namespace fb {

SeirikenPreview::SeirikenPreview(const Settings &settings, const DataIo &data,
                                 const RouteState &route, const Clock &clock,
                                 std::function<std::string()> routeSetDate, PreviewPane &pane)
    : m_settings(settings)
    , m_data(data)
    , m_route(route)
    , m_clock(clock)
    , m_routeSetDate(std::move(routeSetDate))
    , m_pane(pane)
{ }

std::string SeirikenPreview::dateText() const
{
    // Mode 1 asks the callback, or gives an empty date without one; mode 2 takes the fixed text;
    // every other value uses today's date.
    switch (m_settings.TicketDateMode) {
    case 1:
        return m_routeSetDate ? m_routeSetDate() : std::string();
    case 2:
        return m_settings.TicketFixedDate;
    default:
        return MonthDayYearText(m_clock.Now());
    }
}

void SeirikenPreview::PreviewStep(int16_t stop)
{
    const std::string date = dateText();
    m_pane.ClearToWhite();
    // Checked after the clearing, so a preview that is switched off leaves a white pane instead of
    // the last ticket.
    if (m_settings.UseTicketPreview != 1)
        return;
    const FareRecord &row = m_data.Row(stop);
    m_pane.DrawTicket(m_settings.TicketPluginFile, row.Name, date,
                      HourMinuteSecondText(m_clock.Now()), RouteNumberValue(m_route.RouteNo),
                      row.TicketNo, stop, m_pane.CompanyIndex());
}

int32_t RouteNumberValue(const std::string &routeNo)
{
    int64_t value = 0;
    for (char c : routeNo) {
        if (c < '0' || c > '9')
            break;
        // value is at most 2147483647 before this step, so ten times it plus a digit fits easily
        // in 64 bits. "12-3" stops at the dash and gives 12.
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int32_t>::max())
            return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

} // namespace fb
