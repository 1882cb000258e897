#include "QtFolderOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace fb {

void QtFolderOpener::OpenFolder(const std::string &path)
{
    // Only a folder: a typed file name must never reach the handler that would run it.
    const QString folder = QString::fromStdString(path);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(folder).absoluteFilePath()));
}

} // namespace fb
