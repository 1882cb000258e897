#include "BuiltInPictures.h"

#include <QImageReader>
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
    // Named and not detected, the format is read by the built-in reader: detection would load
    // every image plug-in to ask it first.
    QImageReader reader(QStringLiteral(":/fareboard/panel.png"), "PNG");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace fb
