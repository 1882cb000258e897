#pragma once

#include <thread>

namespace fb {

// Reads the system's font list on a thread of its own while the windows are being built, so
// that the first text to be measured does not wait for it on the interface thread. Made after
// the application and the font substitutions; waits for the thread when it goes.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread m_thread;
};

} // namespace fb
