#pragma once

#include <string>

namespace fb {

// The settings file: besideExe (the executable's own, named after it) when the executable's
// folder can be written, else fareboard.in4 in configFolder, the user's folder for the
// program's settings, as for a copy installed where the user cannot write.
std::string SettingsFileFor(const std::string &exeFolder, const std::string &besideExe,
                            const std::string &configFolder);
// The same for the running executable, with the user's configuration folder of "fareboard".
std::string DefaultSettingsFile();
// The settings file of the simulator installed beside the running executable, as it would
// choose it: for the tools, which take its settings and its options.
std::string SimulatorSettingsFile();

// The sample route an installed copy brings along: share/fareboard/sample beside the folder
// of the executable, or empty when there is none.
std::string InstalledSampleFolder(const std::string &exeFolder);

} // namespace fb
