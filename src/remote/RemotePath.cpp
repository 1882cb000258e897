/*
 * Puts a fixed socket name into the runtime folder that Qt reports.
 */
#include "remote/RemoteListener.h"

#include <QDir>
#include <QStandardPaths>

namespace fb {

QString DefaultRemotePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("fareboard.sock"));
}

} // namespace fb
