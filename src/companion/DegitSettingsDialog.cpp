/*
 * Builds a dialog around three values of a digit display, bringing each into the range its control
 * allows. The getters read the controls directly, so they give the current choice whether or not
 * the dialog was confirmed. Copying the values back is left to the caller.
 */
#include "DegitSettingsDialog.h"

#include "resources/FontMap.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace fb {

namespace {

// The position of a text is its mode number, so the order must match m_zeroModes.
const char *const zeroModeTexts[] = {
    "0: 0を表示しない",
    "1: 0を表示する",
    "2: -1を0と表示し、0は表示しない",
    "3: -1も0も0と表示する",
};

} // namespace

DegitSettingsDialog::DegitSettingsDialog(QWidget *owner, int16_t keta, int16_t zeroMode,
                                         int16_t shift, int16_t fillZero)
    : QDialog(owner)
{
    setWindowTitle(QString::fromUtf8("桁表示の設定"));
    setModal(true);
    // The Japanese face of every other window, not the platform's default one.
    setFont(QFont(InstalledFamily(QString::fromUtf8("ＭＳ Ｐゴシック")), 9));
    // A keta of 0 or less counts as 1, which keeps both ranges below valid.
    const int digits = std::max<int>(keta, 1);

    auto *zeroGroup = new QGroupBox(QString::fromUtf8("ゼロ表示"), this);
    auto *zeroLayout = new QVBoxLayout(zeroGroup);
    // Radio buttons with the same parent exclude each other, so checking one clears the rest.
    for (size_t i = 0; i < m_zeroModes.size(); ++i) {
        m_zeroModes[i] = new QRadioButton(QString::fromUtf8(zeroModeTexts[i]), zeroGroup);
        m_zeroModes[i]->setObjectName(QStringLiteral("zeroMode%1").arg(i));
        zeroLayout->addWidget(m_zeroModes[i]);
    }
    // A mode outside 0..3 shows nothing differently from 0, so the dialog offers 0.
    m_zeroModes[zeroMode >= 0 && zeroMode <= 3 ? size_t(zeroMode) : 0]->setChecked(true);

    m_shift = new QSpinBox(this);
    m_shift->setObjectName(QStringLiteral("shift"));
    // The range comes before the value, since setValue() clamps to it: with keta 4, a shift of 7
    // becomes 3.
    m_shift->setRange(0, digits - 1);
    m_shift->setValue(shift);
    m_fillZero = new QSpinBox(this);
    m_fillZero->setObjectName(QStringLiteral("fillZero"));
    m_fillZero->setRange(0, digits);
    m_fillZero->setValue(fillZero);

    auto *numbers = new QFormLayout;
    numbers->addRow(QString::fromUtf8("左へずらす桁数(&S):"), m_shift);
    numbers->addRow(QString::fromUtf8("0で埋める桁数(&Z):"), m_fillZero);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(zeroGroup);
    layout->addLayout(numbers);
    layout->addWidget(buttons);
    // Holds the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int16_t DegitSettingsDialog::zeroMode() const
{
    // The index of the checked button is the mode, matching how the constructor chose it.
    for (size_t i = 0; i < m_zeroModes.size(); ++i) {
        if (m_zeroModes[i]->isChecked())
            return int16_t(i);
    }
    return 0;
}

int16_t DegitSettingsDialog::shift() const
{
    return int16_t(m_shift->value());
}

int16_t DegitSettingsDialog::fillZero() const
{
    return int16_t(m_fillZero->value());
}

} // namespace fb
