#pragma once

#include "platform/Speech.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QSlider;

namespace fb {

// The voice adjustment dialog: speed, pitch and volume, and a button that speaks a sample with
// the values as they stand.
class VoiceDialog : public QDialog
{
    Q_OBJECT
public:
    using Tryout = std::function<void(const VoiceSettings &)>;
    VoiceDialog(QWidget *owner, const QString &title, const VoiceSettings &voice, Tryout tryout);

    VoiceSettings Values() const;
    QSlider *RateSlider() const { return m_sliders[0]; }
    QSlider *PitchSlider() const { return m_sliders[1]; }
    QSlider *VolumeSlider() const { return m_sliders[2]; }
    QPushButton *TestButton() const { return m_test; }

private:
    std::array<QSlider *, 3> m_sliders {};
    std::array<QLabel *, 3> m_values {};
    QPushButton *m_test = nullptr;
    Tryout m_tryout;
};

// The dialog over owner for engine: a try-out speaks a sample with the values as they stand,
// OK keeps them, Cancel gives the engine back its voice from before.
void OpenVoiceDialog(QWidget *owner, Speech &engine, const std::string &title);

} // namespace fb
