#pragma once

#include <cstdint>

class QWidget;

namespace fb {

// The per-digit settings dialog, modal over owner: zero mode 0..3, shift 0..keta-1 and zero
// fill 0..keta. Returns 1 and writes the three values back when confirmed, 0 otherwise.
int32_t Call_dlg100(QWidget *owner, int16_t keta, int16_t *zeroMode, int16_t *shift,
                    int16_t *fillZero);

} // namespace fb
