#pragma once

#include <chrono>
#include <cstdio>

namespace fb {

// A one-line progress bar with the percentage and the time left, redrawn in place on a
// terminal a few times a second; silent when the stream is not a terminal.
class ProgressBar
{
public:
    explicit ProgressBar(std::FILE *stream);
    ~ProgressBar();

    void Update(double done, double total);
    // Takes the bar off its line, so that other output can go there; the next update draws
    // it again.
    void Clear();

private:
    std::FILE *m_stream;
    bool m_terminal = false;
    bool m_drawn = false;
    bool m_finished = false;
    std::chrono::steady_clock::time_point m_started;
    std::chrono::steady_clock::time_point m_lastDrawn;
};

} // namespace fb
