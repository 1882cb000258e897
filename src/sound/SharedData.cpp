/*
 * Finds a data file by climbing from the executable's folder, so the copy nearest to it wins.
 */
#include "SharedData.h"

#include "platform/ExecutablePath.h"

#include <filesystem>

namespace fb {

std::string FindSharedData(const std::string &name)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::u8path(ExecutableDir());
    for (int up = 0; up < 4; ++up) {
        const fs::path candidate = dir / "share" / "fareboard" / fs::u8path(name);
        // With an error_code, a folder that can't be read counts as a miss instead of throwing.
        std::error_code ec;
        if (fs::exists(candidate, ec))
            return candidate.u8string();
        if (!dir.has_parent_path() || dir.parent_path() == dir)
            break;
        dir = dir.parent_path();
    }
    return {};
}

} // namespace fb
