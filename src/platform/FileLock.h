#pragma once

#include <string>

namespace fb {

// An advisory lock on a file, held while the object lives: the file that says a settings file
// is in use. The lock file is made when it is missing and stays after the lock is gone.
class FileLock
{
public:
    enum class State {
        Held, // this one holds it
        HeldElsewhere, // another holds it
        Unavailable, // it could not be made or locked: no one can be kept out
    };

    explicit FileLock(const std::string &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    State Taken() const { return m_state; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};

} // namespace fb
