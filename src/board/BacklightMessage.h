#pragma once

#include <string>

namespace fb {

// The message of a failed backlight picture: the error number and its explanation.
std::string BacklightErrorText(int number);

} // namespace fb
