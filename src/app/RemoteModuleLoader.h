#pragma once

#include <QString>

#include <memory>

namespace fb {

class RemoteListener;
class RemoteService;

// The control channel's listener from its module beside the program: null, with the reason in
// error, when the module is missing or is not one.
std::unique_ptr<RemoteListener> LoadRemoteListener(RemoteService &service, QString &error);

} // namespace fb
