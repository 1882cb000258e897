#pragma once

#include "route/BoardView.h"

#include <array>
#include <string>
#include <vector>

namespace fb::test {

// The fare board as plain values: what each digit holds and a log of the calls.
class FakeBoard : public BoardView
{
public:
    // Text for the log and for a digit that was reset: "8888" lit, "" blank.
    void SetDegitValue(int16_t index, const DegitValue &value) override
    {
        degits.at(static_cast<size_t>(index)) = value;
        log.push_back("Value" + std::to_string(index));
    }
    void ResetDegit(int16_t index, bool lit) override
    {
        degits.at(static_cast<size_t>(index)) = std::string(lit ? "8888" : "");
        log.push_back(std::string(lit ? "Lit" : "Blank") + std::to_string(index));
    }
    void SetChimei(const std::string &text) override
    {
        chimei.push_back(text);
        log.push_back("SetChimei:" + text);
    }
    void SetClockTimerEnabled(bool enabled) override
    {
        clockTimer = enabled;
        log.push_back(enabled ? "TimerOn" : "TimerOff");
    }
    bool ClockVisible() const override { return clockVisible; }
    void SetTimeDegitValue(int16_t index, const DegitValue &value) override
    {
        timeDegits.at(static_cast<size_t>(index)) = value;
    }

    std::array<DegitValue, 41> degits {};
    std::array<DegitValue, 2> timeDegits {};
    std::vector<std::string> chimei;
    std::vector<std::string> log;
    bool clockTimer = false;
    bool clockVisible = false;
};

} // namespace fb::test
