#pragma once

#include <QtPlugin>

namespace fb {

class RemoteListener;
class RemoteService;

// What the control channel's module gives the program: the listener, whose socket code needs
// the network library. The module is a Qt plugin with this interface, so that Qt checks, before
// the program uses it, that it was built for this Qt and that it is this module.
class RemoteModule
{
public:
    virtual ~RemoteModule() = default;
    // A listener over service, owned by the caller.
    virtual RemoteListener *MakeListener(RemoteService &service) = 0;
};

} // namespace fb

#define FB_REMOTE_MODULE_IID "org.fareboard.RemoteModule/1"
Q_DECLARE_INTERFACE(fb::RemoteModule, FB_REMOTE_MODULE_IID)
