#pragma once

namespace fb {

class ControlListener;
class ControlService;

// The module's one entry, by this name: a listener over service, owned by the caller.
using MakeControlListener = ControlListener *(ControlService &service);
constexpr char MakeControlListenerName[] = "fb_make_control_listener";

} // namespace fb
