#pragma once

#include <string>

namespace fb {

// A file that takes its name only when it is complete: it is written under a temporary name
// beside the target, reaches the disk, and is then renamed over the target. Removed when it
// goes out of scope uncommitted.
class PartialFile
{
public:
    // Makes the empty temporary file; throws std::runtime_error naming target when the folder
    // cannot take it.
    explicit PartialFile(const std::string &target);
    ~PartialFile();
    PartialFile(const PartialFile &) = delete;
    PartialFile &operator=(const PartialFile &) = delete;

    const std::string &Path() const { return m_path; }
    // fsync, rename over the target, fsync the folder; throws std::runtime_error naming the
    // target.
    void Commit();

private:
    std::string m_target;
    std::string m_path;
    bool m_committed = false;
};

// "cannot write PATH: reason", the message of every failure to write a file.
std::string CannotWrite(const std::string &path, const std::string &reason);

} // namespace fb
