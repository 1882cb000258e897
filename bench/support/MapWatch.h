#pragma once

#include <chrono>
#include <string>

typedef struct _XDisplay Display;

namespace fb::bench {

// An X client that watches the root window for top-level windows being mapped.
class MapWatch
{
public:
    explicit MapWatch(const std::string &display);
    ~MapWatch();
    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    bool ok() const { return m_display != nullptr; }
    // Waits until a top-level window whose title holds titlePart is mapped; returns when the
    // event arrived, or nothing (time_point{}) at the timeout.
    std::chrono::steady_clock::time_point waitForMap(const std::string &titlePart,
                                                     std::chrono::milliseconds timeout);
    // Drops the events that came so far (windows of an earlier run).
    void drain();

private:
    std::string titleOf(unsigned long window);

    Display *m_display = nullptr;
};

} // namespace fb::bench
