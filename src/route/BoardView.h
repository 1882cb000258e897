#pragma once

#include "controls/DegitValue.h"

#include <cstdint>
#include <string>

namespace fb {

// What the route operation does to the fare board; the board window implements it.
class BoardView
{
public:
    virtual ~BoardView() = default;
    // Degit(index).Value, index 1..40.
    virtual void SetDegitValue(int16_t index, const DegitValue &value) = 0;
    // Degit(index).ResetDegit(lit), index 1..40.
    virtual void ResetDegit(int16_t index, bool lit) = 0;
    // ChimeiCtl.SetChimei(text).
    virtual void SetChimei(const std::string &text) = 0;
    // Timer1.Enabled.
    virtual void SetClockTimerEnabled(bool enabled) = 0;
    // TimeDegit(0).Visible: the clock is in use.
    virtual bool ClockVisible() const = 0;
    // TimeDegit(index).Value, index 0..1.
    virtual void SetTimeDegitValue(int16_t index, const DegitValue &value) = 0;
};

} // namespace fb
