#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QRadioButton;
class QSpinBox;

namespace fb {

// Edits how one digit display shows zero and -1, how far it shifts its value to the left and
// how many digits it fills with zeros.
class DegitSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    DegitSettingsDialog(QWidget *owner, int16_t keta, int16_t zeroMode, int16_t shift,
                        int16_t fillZero);

    int16_t zeroMode() const;
    int16_t shift() const;
    int16_t fillZero() const;

private:
    std::array<QRadioButton *, 4> m_zeroModes {};
    QSpinBox *m_shift = nullptr;
    QSpinBox *m_fillZero = nullptr;
};

} // namespace fb
