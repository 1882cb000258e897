// The control channel's socket code as a module of its own: the network library it needs is
// loaded with it, only when the program is asked to listen.
#include "remote/RemoteModule.h"
#include "remote/RemoteServer.h"

#include <QObject>

namespace fb {

// The module's plugin object, which Qt makes when the program loads the module.
class RemoteModulePlugin : public QObject, public RemoteModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FB_REMOTE_MODULE_IID)
    Q_INTERFACES(fb::RemoteModule)

public:
    RemoteListener *MakeListener(RemoteService &service) override
    {
        return new RemoteServer(service);
    }
};

} // namespace fb

#include "RemoteModulePlugin.moc"
