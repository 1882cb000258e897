#pragma once

#include "platform/Speech.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;

namespace fb {

class FileDialogs;

// What the voice dialog offers to choose from.
struct VoiceChoices
{
    bool openJTalk = true; // Open JTalk is installed
    bool espeak = true; // espeak-ng is installed
    std::vector<std::string> voiceFiles; // the HTS voices found, the shipped one first
    std::string shippedVoice; // "" when it is not installed
};

// The voice adjustment dialog: the engine, Open JTalk's voice (one found or one picked with
// the file picker), speed, pitch and volume, and "試聴", which speaks a sample with the values
// as they stand.
class VoiceDialog : public QDialog
{
    Q_OBJECT
public:
    using Tryout = std::function<void(const VoiceSettings &)>;
    VoiceDialog(QWidget *owner, const QString &title, const VoiceSettings &voice,
                const VoiceChoices &choices, Tryout tryout, FileDialogs *picker = nullptr);

    VoiceSettings Values() const;
    QComboBox *EngineBox() const { return m_engine; }
    QComboBox *VoiceBox() const { return m_voiceFile; }
    QPushButton *PickButton() const { return m_pick; }
    QSlider *SpeedSlider() const { return m_sliders[0]; }
    QSlider *PitchSlider() const { return m_sliders[1]; }
    QSlider *VolumeSlider() const { return m_sliders[2]; }
    QPushButton *TestButton() const { return m_test; }

private:
    void buildChoices(const VoiceSettings &voice, const VoiceChoices &choices);
    void buildSliders(const VoiceSettings &voice);
    void addVoiceFile(const std::string &path, const std::string &shipped);
    void pickVoiceFile();
    void engineChanged();

    QComboBox *m_engine = nullptr;
    QComboBox *m_voiceFile = nullptr;
    QPushButton *m_pick = nullptr;
    std::array<QSlider *, 3> m_sliders {};
    QPushButton *m_test = nullptr;
    QGridLayout *m_grid = nullptr;
    std::string m_initialEngine;
    std::string m_shippedVoice;
    FileDialogs *m_picker = nullptr;
    Tryout m_tryout;
};

// The choices installed on this machine: the engines, the shipped voice and the voices under
// the voice folders.
VoiceChoices InstalledVoiceChoices();

// The dialog over owner for engine: a try-out speaks a sample with the values as they stand,
// OK keeps them, Cancel gives the engine back its voice from before. True when OK was pressed.
bool OpenVoiceDialog(QWidget *owner, Speech &engine, const std::string &title,
                     const VoiceChoices &choices, FileDialogs *picker = nullptr);

} // namespace fb
