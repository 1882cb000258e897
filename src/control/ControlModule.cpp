// The control channel's socket code as a module of its own: the network library it needs is
// loaded with it, only when the program is asked to listen.
#include "control/ControlModule.h"
#include "control/ControlServer.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT fb::ControlListener *fb_make_control_listener(fb::ControlService &service)
{
    return new fb::ControlServer(service);
}

static_assert(std::is_same_v<decltype(fb_make_control_listener), fb::MakeControlListener>);
