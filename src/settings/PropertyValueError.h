#pragma once

#include "platform/AppError.h"

#include <cstdint>
#include <string>

namespace fb {

// A stored value that the control it belongs to would refuse; names the field it came from.
class PropertyValueError : public AppError
{
public:
    PropertyValueError(const std::string &field, int64_t value);
    const std::string &Field() const { return m_field; }

private:
    std::string m_field;
};

// Each returns the value when its control accepts it and throws PropertyValueError otherwise.
// A list accepts -1 for "nothing selected"; a check box 0, 1 and 2 (grey).
int16_t CheckedListIndex(const std::string &field, int16_t value, int16_t itemCount);
int16_t CheckedCheckValue(const std::string &field, int16_t value);
// A slider holds 16 bits: a stored 32-bit value must fit them and the slider's range.
int16_t CheckedRangeValue(const std::string &field, int32_t value, int16_t min, int16_t max);

} // namespace fb
