#pragma once

#include <cstdint>
#include <string>

namespace fb {

// The control panel's ticket pane and its company list, as the preview step uses them.
class PreviewPane
{
public:
    virtual ~PreviewPane() = default;
    virtual void ClearToWhite() = 0;
    virtual void DrawTicket(const std::string &path, const std::string &stopName,
                            const std::string &date, const std::string &time, int32_t routeNo,
                            int16_t ticketNo, int16_t stop, int16_t company)
        = 0;
    // The chosen company, -1 for none.
    virtual int16_t CompanyIndex() const = 0;
};

} // namespace fb
