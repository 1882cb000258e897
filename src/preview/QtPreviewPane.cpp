/*
 * Draws tickets into the preview box through the companion library and reads the chosen company
 * from the combo box.
 */
#include "preview/QtPreviewPane.h"

#include "companion/Kel4.h"
#include "preview/SeirikenPreviewBox.h"

#include <QComboBox>

namespace fb {

QtPreviewPane::QtPreviewPane(SeirikenPreviewBox *picSeirikenPrev, QComboBox *combo1)
    : m_preview(picSeirikenPrev)
    , m_combo1(combo1)
{ }

void QtPreviewPane::ClearToWhite()
{
    m_preview->ClearToWhite();
}

void QtPreviewPane::DrawTicket(const std::string &path, const std::string &stopName,
                               const std::string &date, const std::string &time, int32_t routeNo,
                               int16_t ticketNo, int16_t stop, int16_t company)
{
    Kel4_DrawSeiriken(path, m_preview->Image(), stopName, date, time, routeNo, ticketNo, stop,
                      company);
    // The ticket was drawn into the box's image, so the widget still needs a repaint to show it.
    m_preview->update();
}

int16_t QtPreviewPane::CompanyIndex() const
{
    // A missing combo box gives -1, the same as currentIndex reports when nothing is chosen.
    return m_combo1 ? static_cast<int16_t>(m_combo1->currentIndex()) : int16_t(-1);
}

} // namespace fb
