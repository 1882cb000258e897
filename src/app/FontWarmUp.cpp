#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace fb {

std::shared_future<void> ReadFontConfiguration()
{
    // Qt's font list starts with the same call, which then finds the configuration made.
    return std::async(std::launch::async, [] { FcInit(); }).share();
}

FontWarmUp::FontWarmUp(std::shared_future<void> configuration)
    : m_thread([configuration = std::move(configuration)] {
        if (configuration.valid())
            configuration.wait();
        QFontDatabase::families();
    })
{ }

FontWarmUp::~FontWarmUp()
{
    m_thread.join();
}

} // namespace fb
