#pragma once

#include "preview/PreviewPane.h"

class QComboBox;

namespace fb {

class SeirikenPreviewBox;

// The ticket pane of the control panel, drawn by the companion library.
class QtPreviewPane : public PreviewPane
{
public:
    QtPreviewPane(SeirikenPreviewBox *picSeirikenPrev, QComboBox *combo1);

    void ClearToWhite() override;
    void DrawTicket(const std::string &path, const std::string &stopName, const std::string &date,
                    const std::string &time, int32_t routeNo, int16_t ticketNo, int16_t stop,
                    int16_t company) override;
    int16_t CompanyIndex() const override;

private:
    SeirikenPreviewBox *m_preview;
    QComboBox *m_combo1;
};

} // namespace fb
