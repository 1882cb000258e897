/*
 * Draws a text progress bar over itself on one terminal line. Update decides whether a redraw is
 * due and does it; m_drawn tells Clear and the destructor whether a bar stands on the line, and
 * m_finished ends all drawing once the full bar has been shown.
 */
#include "ProgressBar.h"

#include <algorithm>
#include <string>
#include <unistd.h>

namespace fb {

namespace {

constexpr int Width = 30;
constexpr std::chrono::milliseconds Redraw {200};

} // namespace

ProgressBar::ProgressBar(std::FILE *stream)
    : m_stream(stream)
    , m_terminal(::isatty(::fileno(stream)) == 1)
    , m_started(std::chrono::steady_clock::now())
{ }

ProgressBar::~ProgressBar()
{
    // The next line of the terminal starts below the bar.
    if (m_drawn)
        std::fputc('\n', m_stream);
}

void ProgressBar::Clear()
{
    if (!m_drawn)
        return;
    std::fputs("\r\033[K", m_stream);
    std::fflush(m_stream);
    m_drawn = false;
}

void ProgressBar::Update(double done, double total)
{
    if (!m_terminal || total <= 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    // An estimate that runs short stays below the end until the end is there.
    const bool finished = done >= total;
    const double fraction = finished ? 1.0 : std::clamp(done / total, 0.0, 0.99);
    // The finishing call passes the time limit, so the full bar is shown however soon it follows
    // the last draw.
    if (m_finished || (m_drawn && !finished && now - m_lastDrawn < Redraw))
        return;
    m_finished = finished;
    m_lastDrawn = now;
    m_drawn = true;
    const double spent = std::chrono::duration<double>(now - m_started).count();
    // Takes the average pace so far for the rest: 10 s spent at 0.25 leaves 10 * 0.75 / 0.25 = 30
    // s. At 0 there is no pace to go by, and the test avoids a division by zero.
    const auto left = static_cast<long>(fraction > 0 ? spent * (1 - fraction) / fraction : 0);
    const int filled = static_cast<int>(fraction * Width);
    std::fprintf(m_stream, "\r\033[K[%s%s] %3d%%  %ld:%02ld left ",
                 std::string(filled, '#').c_str(), std::string(Width - filled, ' ').c_str(),
                 static_cast<int>(fraction * 100), left / 60, left % 60);
    std::fflush(m_stream);
}

} // namespace fb
