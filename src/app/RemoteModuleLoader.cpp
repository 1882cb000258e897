#include "RemoteModuleLoader.h"

#include "platform/ExecutablePath.h"
#include "remote/RemoteListener.h"
#include "remote/RemoteModule.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace fb {

std::unique_ptr<RemoteListener> LoadRemoteListener(RemoteService &service, QString &error)
{
    const QString path
        = QDir::cleanPath(QString::fromStdString(ExecutableDir() + "/" FB_REMOTE_MODULE));
    if (!QFileInfo::exists(path)) {
        error = QStringLiteral("the control channel could not be loaded: %1 is missing").arg(path);
        return nullptr;
    }
    // Qt checks that the module was built for this Qt before it makes the plugin, and the cast
    // that it is this module. It stays loaded after its loader has gone, and so the listener.
    QPluginLoader module(path);
    QObject *plugin = module.instance();
    auto *remote = qobject_cast<RemoteModule *>(plugin);
    if (!remote) {
        error = QStringLiteral("the control channel could not be loaded: %1")
                    .arg(plugin ? QStringLiteral("%1 is a Qt plugin of another kind").arg(path)
                                : module.errorString());
        return nullptr;
    }
    return std::unique_ptr<RemoteListener>(remote->MakeListener(service));
}

} // namespace fb
