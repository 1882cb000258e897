#pragma once

#include <QImage>
#include <QString>

namespace fb {

class FileReader;

// Loads a panel picture (BMP, GIF, JPEG, PNG, ICO). On failure it gives the run-time error
// number of the failure's group: 53/76 not found, 75 access denied, 57 device error,
// 481 no picture (metafiles included).
class PictureLoader
{
public:
    // From the machine's files.
    static QImage Load(const QString &path, int &errorNumber);
    static QImage Load(const FileReader &files, const QString &path, int &errorNumber);
};

} // namespace fb
