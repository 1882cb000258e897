#include "companion/TicketPlugin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <map>
#include <mutex>

namespace fb {

namespace {

// A file as it was when read: an edit changes its time or its size.
struct FileStamp
{
    QString path;
    QDateTime modified;
    qint64 size = -1;

    static FileStamp of(const QString &path)
    {
        const QFileInfo info(path);
        return {path, info.lastModified(), info.exists() ? info.size() : -1};
    }
    bool changed() const
    {
        const FileStamp now = of(path);
        return now.modified != modified || now.size != size;
    }
};

struct CacheEntry
{
    FileStamp plugin;
    FileStamp picture; // empty path when the plug-in has none
    std::shared_ptr<const TicketPlugin> loaded;
    std::string error;
};

// The picture is only ever read as a picture, and only from inside the plug-in's folder
// (a link pointing out of it is refused too).
bool readPicture(const QFileInfo &pluginFile, const TicketDescription &d, QImage &picture,
                 FileStamp &stamp, std::string &error)
{
    const QString folder = pluginFile.absoluteDir().canonicalPath();
    const QFileInfo file(QDir(folder), QString::fromStdString(d.picture));
    const QString canonical = file.canonicalFilePath();
    const std::string where
        = pluginFile.fileName().toStdString() + ":" + std::to_string(d.pictureLine) + ": ";
    if (canonical.isEmpty()) {
        error = where + "the picture '" + d.picture + "' does not exist";
        return false;
    }
    if (!canonical.startsWith(folder + QLatin1Char('/'))) {
        error = where + "the picture '" + d.picture + "' lies outside the plug-in's folder";
        return false;
    }
    stamp = FileStamp::of(canonical);
    QImageReader reader(canonical);
    picture = reader.read();
    if (picture.isNull()) {
        error = where + "the picture '" + d.picture
            + "' cannot be read: " + reader.errorString().toStdString();
        return false;
    }
    return true;
}

CacheEntry load(const QFileInfo &info)
{
    CacheEntry entry;
    entry.plugin = FileStamp::of(info.filePath());
    const std::string name = info.fileName().toStdString();
    // A description is a few kilobytes; a big file is some other file picked by mistake.
    constexpr qint64 MaxDescriptionBytes = 1024 * 1024;
    if (info.size() > MaxDescriptionBytes) {
        entry.error = name + ": too large to be a ticket description";
        return entry;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        entry.error = name + ": cannot be read: " + file.errorString().toStdString();
        return entry;
    }
    const QByteArray bytes = file.readAll();
    TicketReadResult read = ReadTicketDescription(bytes.toStdString(), name);
    if (!read.ticket) {
        entry.error = read.error;
        return entry;
    }
    auto plugin = std::make_shared<TicketPlugin>();
    plugin->description = std::move(*read.ticket);
    if (!plugin->description.picture.empty()
        && !readPicture(info, plugin->description, plugin->picture, entry.picture, entry.error))
        return entry;
    entry.loaded = std::move(plugin);
    return entry;
}

} // namespace

std::shared_ptr<const TicketPlugin> LoadTicketPlugin(const std::string &path, std::string *error)
{
    static std::mutex mutex;
    static std::map<std::string, CacheEntry> cache;

    auto fail = [error](const std::string &reason) {
        if (error)
            *error = reason;
        return std::shared_ptr<const TicketPlugin>();
    };
    if (path.empty())
        return fail("no plug-in file given");
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists() || !info.isFile())
        return fail(path + ": no such file");

    std::lock_guard<std::mutex> lock(mutex);
    // A refused plug-in is read again next time: the operator may be mending it.
    auto it = cache.find(path);
    if (it == cache.end() || !it->second.loaded || it->second.plugin.changed()
        || (!it->second.picture.path.isEmpty() && it->second.picture.changed()))
        it = cache.insert_or_assign(path, load(info)).first;
    if (!it->second.loaded)
        return fail(it->second.error);
    return it->second.loaded;
}

} // namespace fb
