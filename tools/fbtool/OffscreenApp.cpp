/*
 * Sets the display platform, scale and audio variables before building the QApplication, because
 * Qt reads its own at construction, then installs the font substitutions.
 */
#include "OffscreenApp.h"

#include "resources/FontMap.h"

namespace fb::tool {

OffscreenApp::OffscreenApp(int scale)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (scale > 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    InstallFontSubstitutions();
}

} // namespace fb::tool
