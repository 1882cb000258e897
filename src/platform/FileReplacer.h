#pragma once

#include <string>

namespace fb {

// Writes a whole file so that a failed or interrupted write leaves the previous file whole:
// the bytes go to a new file in the same folder, reach the disk, and only then take the old
// file's name.
class FileReplacer
{
public:
    virtual ~FileReplacer() = default;
    // Throws AppError; the temporary file is removed on failure.
    void Replace(const std::string &path, const std::string &bytes);

protected:
    // Returns 0 or an errno value. Tests override it to fail at the last step.
    virtual int renameOver(const std::string &from, const std::string &to);
};

} // namespace fb
