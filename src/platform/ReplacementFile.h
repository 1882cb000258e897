#pragma once

#include "platform/FileWriteError.h"

#include <string>

namespace fb {

class FileReplacer;

// The new content of one file, under a temporary name beside it until Commit makes it durable
// and renames it over the target. Unless committed, it is removed when it goes out of scope,
// and the target stays as it was. Every failure throws a FileWriteError.
//
//     ReplacementFile file(path);   // a writer that opens the path itself: an encoder
//     encode(file.Path());
//     file.Commit();
class ReplacementFile
{
public:
    // A target that is a symbolic link is replaced where the link leads.
    explicit ReplacementFile(const std::string &target);
    // Through the steps of a FileReplacer (FileReplacer::Begin), which must outlive it.
    ReplacementFile(FileReplacer &steps, const std::string &target);
    ~ReplacementFile();
    ReplacementFile(ReplacementFile &&other) noexcept;
    ReplacementFile &operator=(ReplacementFile &&) = delete;
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // The temporary file, which exists and is empty until the caller writes it. It ends in the
    // target's extension, for writers that pick a format by the name.
    const std::string &Path() const { return m_temp; }
    // The file that Commit replaces: the target, or where its symbolic links lead.
    const std::string &Target() const { return m_target; }

    // Appends bytes to the temporary file.
    void Write(const std::string &bytes);
    // Gives the temporary file the old file's permissions and flushes it to the disk; Commit
    // does it first when it was not done. On failure the temporary file is removed.
    void Flush();
    // Renames the flushed file over the target and flushes the folder. The temporary file is
    // gone and the target is whole either way.
    void Commit();
    // Removes the temporary file; the target stays as it was.
    void Discard();

private:
    void closeDescriptor();

    FileReplacer *m_steps;
    std::string m_label; // the path the caller gave, for messages
    std::string m_target;
    std::string m_temp;
    int m_fd = -1;
    unsigned m_mode = 0644;
    bool m_flushed = false;
    bool m_done = false;
};

} // namespace fb
