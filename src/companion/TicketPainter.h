#pragma once

#include "companion/TicketPlugin.h"

#include <QImage>
#include <QRect>

namespace fb {

// Draws a ticket plug-in's elements with the values of one stop.
class TicketPainter
{
public:
    explicit TicketPainter(const TicketPlugin &plugin);
    void Paint(QImage &canvas, const TicketValues &values) const;

    // Draws an NW-7 barcode of data (start and stop characters included) into box; false when
    // the data cannot be encoded.
    static bool PaintCodabar(QImage &canvas, const QRect &box, const std::string &data,
                             QColor color);

private:
    const TicketPlugin &m_plugin;
};

} // namespace fb
