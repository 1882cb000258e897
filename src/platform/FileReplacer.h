#pragma once

#include "platform/ReplacementFile.h"

#include <string>
#include <utility>
#include <vector>

namespace fb {

// Writes files so that a failed or interrupted write leaves the previous file whole: the new
// bytes go to a temporary file in the target's folder, reach the disk, and only then take the
// target's name. A target that is a symbolic link is written through to the file it leads to;
// one that is no regular file (a device, a pipe) is written into.
//
// Two forms: Replace for a whole buffer, or Begin for a writer that needs a path of its own
// (an encoder, a library that opens the file itself), which writes ReplacementFile::Path() and
// then commits.
class FileReplacer
{
public:
    virtual ~FileReplacer() = default;
    // Throws FileWriteError (an AppError); the temporary file is removed on failure.
    void Replace(const std::string &path, const std::string &bytes);
    // Several files (path, bytes) that belong together: every new file reaches the disk before
    // the first takes its name, so that a failed write leaves all of them as they were. Only a
    // rename that fails after others cannot be undone: its error names the files replaced.
    void Replace(const std::vector<std::pair<std::string, std::string>> &files);
    // A replacement through this replacer's steps; it must outlive the file. Throws
    // FileWriteError when the temporary file cannot be made.
    ReplacementFile Begin(const std::string &path);

protected:
    friend class ReplacementFile;
    // Each returns 0 or an errno value. Tests override them to fail at that step.
    virtual int renameOver(const std::string &from, const std::string &to);
    virtual int changeMode(int fd, unsigned mode);
    // A file without a name in folder, open for reading and writing, into fd.
    virtual int openUnnamed(const std::string &folder, int &fd);
};

} // namespace fb
