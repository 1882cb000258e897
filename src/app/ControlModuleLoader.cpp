/*
 * Opens the control module in the executable's folder, finds its factory function by name and has
 * it build a listener over the given service.
 */
#include "ControlModuleLoader.h"

#include "control/ControlListener.h"
#include "control/ControlModule.h"
#include "platform/ExecutablePath.h"
#include "sound/SharedLibrary.h"

namespace fb {

std::unique_ptr<ControlListener> LoadControlListener(ControlService &service, QString &error)
{
    // What SharedLibrary opens is never unmapped, so the listener outlives the handle.
    SharedLibrary module(ExecutableDir() + "/" FB_CONTROL_MODULE);
    MakeControlListener *make = nullptr;
    // The name is looked up only in a module that opened; either failure leaves its reason in
    // module.error().
    if (!module.ok() || !module.resolve(make, MakeControlListenerName)) {
        error = QStringLiteral("the control channel could not be loaded: %1")
                    .arg(QString::fromStdString(module.error()));
        return nullptr;
    }
    // The caller becomes the owner of the listener that the factory returns.
    return std::unique_ptr<ControlListener>(make(service));
}

} // namespace fb
