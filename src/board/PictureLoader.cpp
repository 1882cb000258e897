#include "PictureLoader.h"

#include "platform/AppError.h"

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
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (!image.isNull())
        return image;
    switch (reader.error()) {
    case QImageReader::DeviceError: errorNumber = ErrorNumber::DeviceIo; break;
    case QImageReader::FileNotFoundError: errorNumber = ErrorNumber::FileNotFound; break;
    default:
        // A picture too big to allocate reads as invalid data; everything else is no picture.
        errorNumber = ErrorNumber::InvalidPicture;
        break;
    }
    return {};
}

} // namespace fb
