/*
 * Joins a fixed socket file name to the platform's writable runtime folder.
 */
#include "control/ControlListener.h"

#include <QDir>
#include <QStandardPaths>

namespace fb {

QString DefaultControlPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("fareboard.sock"));
}

} // namespace fb
