#pragma once

#include <cstdint>

namespace fb {

// The scroll of a long stop name: the strip waits below the window, rises by Speed / 200 pixels
// per pass, and once its lower edge is a whole window height above the window it drops below
// the window again and waits. Time is handed in; nothing here reads a clock.
class ChimeiScroll
{
public:
    static constexpr int32_t PassesPerSecond = 2500;

    // Starts the scroll of a strip of stripHeight pixels in a window windowHeight high, with
    // the start pause.
    void start(int32_t stripHeight, int32_t windowHeight);
    // Ends the scroll; the strip goes back to the top of the window.
    void stop();
    void setWindowHeight(int32_t windowHeight) { m_windowHeight = windowHeight; }

    // Advances by ms milliseconds. speed is read on every pass; a speed of 0 at the end of the
    // start pause becomes 1 there (the caller writes it back). A pause lasts until
    // startWaitMs have gone by in it, so a change of the wait acts on a running pause.
    void advance(double ms, int16_t &speed, int32_t startWaitMs);

    // Milliseconds of advance after which the top's whole pixel changes or, in a pause, just
    // after the pause ends; negative when nothing will change (no scroll, or no speed).
    double msUntilNextRow(int16_t speed, int32_t startWaitMs) const;

    bool active() const { return m_state != State::Idle; }
    bool pausing() const { return m_state == State::StartPause || m_state == State::WrapPause; }
    float top() const { return m_top; }
    int64_t passes() const { return m_passes; }

private:
    enum class State { Idle, StartPause, WrapPause, Moving };

    void endPause(int16_t &speed);
    // Runs the whole passes that fit in ms; returns the milliseconds left when a wrap cuts
    // them short, else 0.
    double runPasses(double ms, int16_t speed);

    State m_state = State::Idle;
    int32_t m_stripHeight = 0;
    int32_t m_windowHeight = 192;
    double m_position = 0; // kept in double; the strip's top is single precision
    float m_top = 0;
    double m_pausedMs = 0;
    double m_passCarry = 0; // fraction of a pass due from earlier calls
    int64_t m_passes = 0;
};

} // namespace fb
