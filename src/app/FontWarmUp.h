#pragma once

#include <future>
#include <thread>

namespace fb {

// Reads the system's font configuration on a thread of its own, from before the application
// exists; it is most of what the first look-up of a font costs.
std::shared_future<void> ReadFontConfiguration();

// Reads the system's font list on a thread of its own while the windows are being built, so
// that the first text to be measured does not wait for it on the interface thread. Made after
// the application and the font substitutions; waits for the thread when it goes.
class FontWarmUp
{
public:
    // The list is read once the configuration is, not beside it.
    explicit FontWarmUp(std::shared_future<void> configuration);
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread m_thread;
};

} // namespace fb
