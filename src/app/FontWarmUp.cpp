#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

namespace fb {

FontWarmUp::FontWarmUp()
    : m_thread([] { QFontDatabase::families(); })
{ }

FontWarmUp::~FontWarmUp()
{
    m_thread.join();
}

} // namespace fb
