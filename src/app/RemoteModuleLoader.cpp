#include "RemoteModuleLoader.h"

#include "platform/ExecutablePath.h"
#include "remote/RemoteListener.h"
#include "remote/RemoteModule.h"
#include "sound/SharedLibrary.h"

namespace fb {

std::unique_ptr<RemoteListener> LoadRemoteListener(RemoteService &service, QString &error)
{
    // What SharedLibrary opens is never unmapped, so the listener outlives the handle.
    SharedLibrary module(ExecutableDir() + "/" FB_REMOTE_MODULE);
    MakeRemoteListener *make = nullptr;
    if (!module.ok() || !module.resolve(make, MakeRemoteListenerName)) {
        error = QStringLiteral("the control channel could not be loaded: %1")
                    .arg(QString::fromStdString(module.error()));
        return nullptr;
    }
    return std::unique_ptr<RemoteListener>(make(service));
}

} // namespace fb
