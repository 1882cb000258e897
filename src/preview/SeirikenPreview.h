#pragma once

#include "preview/PreviewPane.h"
#include "route/TicketPreview.h"

#include <functional>
#include <string>

namespace fb {

class Clock;
class DataIo;
struct RouteState;
struct Settings;

// Draws the ticket of the current stop at every board refresh.
class SeirikenPreview : public TicketPreview
{
public:
    SeirikenPreview(const Settings &settings, const DataIo &data, const RouteState &route,
                    const Clock &clock, std::function<std::string()> routeSetDate,
                    PreviewPane &pane);
    void PreviewStep(int16_t stop) override;

private:
    std::string dateText() const;

    const Settings &m_settings;
    const DataIo &m_data;
    const RouteState &m_route;
    const Clock &m_clock;
    std::function<std::string()> m_routeSetDate;
    PreviewPane &m_pane;
};

// The numeric value of the leading digits of a route text: "00012" → 12, "" → 0. Values
// beyond the 32-bit range stay at its top.
int32_t RouteNumberValue(const std::string &routeNo);

} // namespace fb
