/*
 * Runs the digit settings dialog seeded with the caller's three values and writes them back only
 * after it is accepted, so cancelling changes nothing.
 */
#include "Call_dlg100.h"

#include "companion/DegitSettingsDialog.h"

namespace fb {

int32_t Call_dlg100(QWidget *owner, int16_t keta, int16_t *zeroMode, int16_t *shift,
                    int16_t *fillZero)
{
    if (!zeroMode || !shift || !fillZero)
        return 0;
    DegitSettingsDialog dialog(owner, keta, *zeroMode, *shift, *fillZero);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    *zeroMode = dialog.zeroMode();
    *shift = dialog.shift();
    *fillZero = dialog.fillZero();
    return 1;
}

} // namespace fb
