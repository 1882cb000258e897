#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace fb::fuzz {

// A folder of this fuzzing process for the readers that take a file, as the program's do:
// each input is written to one name in it. Removed when the process ends normally.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path shm = "/dev/shm"; // memory, where there is one: a write per input
        const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
        std::random_device random;
        m_path = base / ("fareboard-fuzz-" + std::to_string(random()));
        fs::create_directories(m_path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    // The folder with a separator at its end, as the settings hold data folders.
    std::string folder() const { return m_path.string() + "/"; }
    std::string write(const std::string &name, const uint8_t *data, size_t size) const
    {
        const std::string path = (m_path / name).string();
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
        return path;
    }

private:
    std::filesystem::path m_path;
};

} // namespace fb::fuzz
