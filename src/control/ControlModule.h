#pragma once

namespace fb {

class ControlListener;
class ControlService;

} // namespace fb

// The module's one entry: a listener over service, owned by the caller.
using MakeControlListener = fb::ControlListener *(fb::ControlService &service);
#define FB_CONTROL_LISTENER_ENTRY "fb_make_control_listener"
