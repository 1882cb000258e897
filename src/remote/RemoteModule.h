#pragma once

namespace fb {

class RemoteListener;
class RemoteService;

// The module's one entry, by this name: a listener over service, owned by the caller.
using MakeRemoteListener = RemoteListener *(RemoteService &service);
constexpr char MakeRemoteListenerName[] = "fb_make_remote_listener";

} // namespace fb
