#pragma once

#include "platform/FileWriteError.h"

#include <string>

namespace fb {

class FileReplacer;

// The new content of one file, kept apart until Commit makes it durable and renames it over
// the target. Unless committed, it is gone when it goes out of scope, and the target stays as
// it was. Every failure throws a FileWriteError.
//
//     ReplacementFile file(path);   // a writer that opens the path itself: an encoder
//     encode(file.Path());
//     file.Commit();
//
// The new content is an unnamed file in the target's folder where the file system allows, so
// that a write cut short leaves nothing; elsewhere a file named after the target that this
// writer locks, and that the next replacement of the same target removes when it was left.
// A target that is there and is no regular file (a device, a pipe, a terminal) is never
// replaced: the bytes go straight into it.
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

    // Where the caller writes: the new content, empty until the caller writes it (it need not
    // end in the target's extension: name the format to writers that would guess it), or the
    // target itself when it is written in place.
    const std::string &Path() const { return m_temp; }
    // The file that Commit replaces: the target, or where its symbolic links lead.
    const std::string &Target() const { return m_target; }
    // True when the target is no regular file and the bytes go straight into it: nothing is
    // undone then, and a format that seeks cannot be written.
    bool InPlace() const { return m_kind == Kind::InPlace; }

    // Appends bytes to the new content.
    void Write(const std::string &bytes);
    // Gives the new content the old file's permissions and flushes it to the disk; Commit
    // does it first when it was not done. On failure the new content is dropped.
    void Flush();
    // Renames the flushed file over the target and flushes the folder. The new content is gone
    // and the target is whole either way.
    void Commit();
    // Drops the new content; the target stays as it was.
    void Discard();

private:
    enum class Kind {
        InPlace, // the target itself
        Unnamed, // a file without a name until it is committed
        Named, // a locked file beside the target
    };
    bool openUnnamed();
    void openNamed();
    std::string linkUnnamed();
    void flushNamed();
    void closeDescriptors();

    FileReplacer *m_steps;
    Kind m_kind = Kind::Named;
    std::string m_label; // the path the caller gave, for messages
    std::string m_target;
    std::string m_temp;
    std::string m_linked; // the name an unnamed file took at its commit
    int m_fd = -1;
    int m_lockFd = -1; // holds the lock on a named file
    unsigned m_mode = 0644;
    bool m_flushed = false;
    bool m_done = false;
};

// True when path leads to something there that is no regular file (nor a folder), which a
// replacement writes in place.
bool IsWrittenInPlace(const std::string &path);

} // namespace fb
