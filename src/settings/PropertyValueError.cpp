/*
 * Checks stored values against the range their control accepts; the list and check box checks are
 * both range checks with fixed bounds.
 */
#include "PropertyValueError.h"

namespace fb {

PropertyValueError::PropertyValueError(const std::string &field, int64_t value)
    : AppError(ErrorNumber::InvalidPropertyValue,
               "プロパティの値が不正です。(" + field + "=" + std::to_string(value) + ")")
    , m_field(field)
{ }

int16_t CheckedListIndex(const std::string &field, int16_t value, int16_t itemCount)
{
    return CheckedRangeValue(field, value, -1, static_cast<int16_t>(itemCount - 1));
}

int16_t CheckedCheckValue(const std::string &field, int16_t value)
{
    return CheckedRangeValue(field, value, 0, 2);
}

int16_t CheckedRangeValue(const std::string &field, int32_t value, int16_t min, int16_t max)
{
    // Compares at 32 bits before narrowing: 65537 is refused here, while a cast first would turn
    // it into 1.
    if (value < min || value > max)
        throw PropertyValueError(field, value);
    return static_cast<int16_t>(value);
}

} // namespace fb
