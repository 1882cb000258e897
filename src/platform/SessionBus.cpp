#include "platform/SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

namespace fb {

void NoSessionBusAutolaunch()
{
    // An address no transport accepts: every connection fails at once, and none autolaunches.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
}

} // namespace fb
