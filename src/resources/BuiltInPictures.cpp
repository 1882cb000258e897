#include "BuiltInPictures.h"

#include <QString>

// The resources live in a static library, so they are registered by hand.
static void registerResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace fb {

QImage BuiltInPanelPicture()
{
    static const bool registered = (registerResources(), true);
    Q_UNUSED(registered);
    // Named, the format needs no probe through every image plug-in.
    return QImage(QStringLiteral(":/fareboard/panel.png"), "PNG");
}

} // namespace fb
