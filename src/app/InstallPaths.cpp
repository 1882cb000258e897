/*
 * Picks the settings file by whether the executable's folder can be written, and finds the sample
 * by its place relative to that folder.
 */
#include "InstallPaths.h"

#include "platform/ExecutablePath.h"
#include "settings/mdlIniIo.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

namespace fb {

std::string SettingsFileFor(const std::string &exeFolder, const std::string &besideExe,
                            const std::string &configFolder)
{
    const QFileInfo folder(QString::fromStdString(exeFolder));
    if (folder.isDir() && folder.isWritable())
        return besideExe;
    return JoinFolder(configFolder, "fareboard.in4");
}

std::string DefaultSettingsFile()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return SettingsFileFor(ExecutableDir(), IniFilePath(), config.toStdString());
}

std::string SimulatorSettingsFile()
{
    // The generic location carries no application name, so the folder comes out the same whichever
    // tool asks.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/fareboard");
    return SettingsFileFor(ExecutableDir(), JoinFolder(ExecutableDir(), "fareboard.in4"),
                           config.toStdString());
}

std::string InstalledSampleFolder(const std::string &exeFolder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // From /opt/fb/bin this gives /opt/fb/share/fareboard/sample; the ".." is removed from the
    // text alone, without following links.
    const fs::path sample
        = (fs::path(exeFolder) / ".." / "share" / "fareboard" / "sample").lexically_normal();
    // With ec a failed look-up throws nothing and counts as no sample.
    return fs::is_directory(sample, ec) ? sample.string() + "/" : std::string();
}

} // namespace fb
