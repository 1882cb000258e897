#pragma once

#include <string>

namespace fb {

// text without the spaces and tabs at either end.
std::string Trim(const std::string &text);

} // namespace fb
