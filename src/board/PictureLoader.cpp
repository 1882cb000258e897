#include "PictureLoader.h"

#include "platform/AppError.h"
#include "platform/FileReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace fb {

QImage PictureLoader::Load(const QString &path, int &errorNumber)
{
    return Load(SystemFileReader(), path, errorNumber);
}

QImage PictureLoader::Load(const FileReader &files, const QString &path, int &errorNumber)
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
    // The system's own reason, since QFile reports a denied open as a plain open error.
    // The bytes come first so that a failing device is told apart from a bad picture.
    std::string bytes;
    if (const std::error_code error = files.ReadAll(QFile::encodeName(path).toStdString(), bytes)) {
        if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
            errorNumber = ErrorNumber::PathFileAccess;
        else if (error == std::errc::no_such_file_or_directory)
            errorNumber = ErrorNumber::FileNotFound;
        else
            errorNumber = ErrorNumber::DeviceIo;
        return {};
    }
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        errorNumber = ErrorNumber::InvalidPicture;
    return image;
}

} // namespace fb
