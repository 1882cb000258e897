#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace fb {

// The version dialog: shows text (lines ended by CR LF) until closed. kind is the caller's
// constant 1, the only kind there is.
int32_t Call_dlg110(QWidget *owner, int32_t kind, const std::string &text);

} // namespace fb
