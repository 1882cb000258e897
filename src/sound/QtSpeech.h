#pragma once

#include "platform/Speech.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace fb {

class JapaneseSpeech;
class SpeechLine;

// The Japanese speech engine as the program uses it: sound starts on the interface thread, and
// the voice dialog opens over the owner window.
class QtSpeech : public Speech
{
public:
    QtSpeech(std::unique_ptr<JapaneseSpeech> engine, QWidget *owner);
    ~QtSpeech() override;

    // Makes the engine for the tape, or nullptr when it cannot be made.
    static SpeechFactory Factory(SpeechLine &line, QWidget *owner);

    void Speak(const std::string &utf8) override;
    void Stop() override;
    int32_t State() override;
    void OpenSettingsDialog(const std::string &title) override;
    void SetReadings(std::vector<SpokenReading> readings) override;

private:
    std::unique_ptr<JapaneseSpeech> m_engine;
    QPointer<QWidget> m_owner;
};

} // namespace fb
