/*
 * Sets up the process for drawing widgets without a screen. The constructor installs the message
 * filter, then sets the environment variables, and builds the QApplication last, because Qt reads
 * the platform and scale while it starts.
 */
#include "OffscreenApp.h"

#include "resources/FontMap.h"

namespace fb::tool {

namespace {

QtMessageHandler passedOn = nullptr;

void dropNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Both the type and the opening words must match, so an error that starts the same way still
    // passes on.
    const bool note = type == QtWarningMsg
        && (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
            || message.startsWith(QLatin1String("This plugin does not support ")));
    if (!note)
        passedOn(type, context, message);
}

} // namespace

// The handler is installed once only. A second install would return dropNotes itself as the
// previous handler, and passing a message on would then recurse without end.
void DropOffscreenNotes()
{
    if (!passedOn)
        passedOn = qInstallMessageHandler(dropNotes);
}

OffscreenApp::OffscreenApp(int scale)
{
    DropOffscreenNotes();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A scale of 1 or less leaves any QT_SCALE_FACTOR from the environment in force.
    if (scale > 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    InstallFontSubstitutions();
}

} // namespace fb::tool
