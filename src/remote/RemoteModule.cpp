// The control channel's socket code as a module of its own: the network library it needs is
// loaded with it, only when the program is asked to listen.
#include "remote/RemoteModule.h"
#include "remote/RemoteServer.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT fb::RemoteListener *fb_make_remote_listener(fb::RemoteService &service)
{
    return new fb::RemoteServer(service);
}

static_assert(std::is_same_v<decltype(fb_make_remote_listener), fb::MakeRemoteListener>);
