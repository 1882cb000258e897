#include "PictureLoader.h"

#include "platform/AppError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace fb {

QImage PictureLoader::Load(const QString &path, int &errorNumber)
{
    errorNumber = 0;
    const QFileInfo info(path);
    if (!info.dir().exists()) {
        errorNumber = ErrorNumber::PathNotFound;
        return {};
    }
    if (!info.exists()) {
        errorNumber = ErrorNumber::FileNotFound;
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errorNumber = file.error() == QFileDevice::PermissionsError ? ErrorNumber::PathFileAccess
                                                                    : ErrorNumber::DeviceIo;
        return {};
    }
    // Read the bytes first so that a failing device is told apart from a bad picture.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        errorNumber = ErrorNumber::DeviceIo;
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        errorNumber = ErrorNumber::InvalidPicture;
    return image;
}

} // namespace fb
