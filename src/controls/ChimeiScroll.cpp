#include "controls/ChimeiScroll.h"

#include <algorithm>
#include <cmath>

namespace fb {

void ChimeiScroll::start(int32_t stripHeight, int32_t windowHeight)
{
    m_state = State::StartPause;
    m_stripHeight = stripHeight;
    m_windowHeight = windowHeight;
    m_position = windowHeight;
    m_top = static_cast<float>(windowHeight);
    m_pausedMs = 0;
    m_passCarry = 0;
}

void ChimeiScroll::stop()
{
    m_state = State::Idle;
    m_position = 0;
    m_top = 0;
}

void ChimeiScroll::advance(double ms, int16_t &speed, int32_t startWaitMs)
{
    double left = std::max(0.0, ms);
    // A pause ends at its full length even when the time handed in ends exactly there.
    while (m_state != State::Idle) {
        if (pausing()) {
            const double need = std::max(0.0, static_cast<double>(startWaitMs) - m_pausedMs);
            const double take = std::min(left, need);
            m_pausedMs += take;
            left -= take;
            if (m_pausedMs < startWaitMs)
                return;
            endPause(speed);
            continue;
        }
        if (left <= 0)
            return;
        left = runPasses(left, speed);
    }
}

double ChimeiScroll::msUntilNextRow(int16_t speed, int32_t startWaitMs) const
{
    constexpr double MsPerPass = 1000.0 / PassesPerSecond;
    if (m_state == State::Idle)
        return -1;
    // The first pass after a pause already leaves the row of the window's lower edge.
    if (pausing())
        return std::max(0.0, static_cast<double>(startWaitMs) - m_pausedMs) + MsPerPass;
    if (speed == 0)
        return -1;
    // The passes are counted the way runPasses makes them, so that rounding cannot put the
    // change a pass later than the count says.
    const double step = speed / 200.0;
    const float row = std::floor(m_top);
    double position = m_position;
    int64_t passes = 0;
    for (;;) {
        ++passes;
        position -= step;
        const auto top = static_cast<float>(position);
        if (std::floor(top) != row
            || top + static_cast<float>(m_stripHeight) <= -static_cast<float>(m_windowHeight))
            break;
    }
    return std::max(0.0, static_cast<double>(passes) - m_passCarry) * MsPerPass;
}

void ChimeiScroll::endPause(int16_t &speed)
{
    if (m_state == State::StartPause && speed == 0)
        speed = 1;
    m_state = State::Moving;
    m_pausedMs = 0;
    m_passCarry = 0;
    m_position = m_windowHeight;
    m_top = static_cast<float>(m_position);
}

double ChimeiScroll::runPasses(double ms, int16_t speed)
{
    const double due = m_passCarry + ms * PassesPerSecond / 1000.0;
    // The epsilon keeps a whole number of passes handed in as milliseconds from losing one
    // to rounding.
    const auto whole = static_cast<int64_t>(std::floor(due + 1e-9));
    m_passCarry = std::max(0.0, due - static_cast<double>(whole));
    const double step = speed / 200.0;
    for (int64_t i = 0; i < whole; ++i) {
        ++m_passes;
        m_position -= step;
        m_top = static_cast<float>(m_position);
        if (m_top + static_cast<float>(m_stripHeight) <= -static_cast<float>(m_windowHeight)) {
            m_position = m_windowHeight;
            m_top = static_cast<float>(m_position);
            m_state = State::WrapPause;
            m_pausedMs = 0;
            const double passesLeft = static_cast<double>(whole - i - 1) + m_passCarry;
            m_passCarry = 0;
            return passesLeft * 1000.0 / PassesPerSecond;
        }
    }
    return 0;
}

} // namespace fb
