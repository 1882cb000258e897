/*
 * This adapter puts JapaneseSpeech behind the Speech interface and forwards each call to it
 * unchanged. Its own contribution is in Factory, which gives the engine a way to run jobs through
 * Qt's event loop.
 */
#include "QtSpeech.h"

#include "sound/JapaneseSpeech.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace fb {

QtSpeech::QtSpeech(std::unique_ptr<JapaneseSpeech> engine)
    : m_engine(std::move(engine))
{ }

// Defined here because unique_ptr needs the complete JapaneseSpeech to delete it, and the header
// only declares that class.
QtSpeech::~QtSpeech() = default;

SpeechFactory QtSpeech::Factory(SpeechLine &line)
{
    // The line is captured by reference and must outlive the returned factory.
    return [&line]() -> std::unique_ptr<Speech> {
        std::string error;
        auto engine = JapaneseSpeech::create(line, error, [](std::function<void()> job) {
            // Without an application object the job is dropped; otherwise it is queued, even when
            // posted from the application's own thread.
            if (QCoreApplication *app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, std::move(job), Qt::QueuedConnection);
        });
        if (!engine)
            return nullptr;
        return std::make_unique<QtSpeech>(std::move(engine));
    };
}

void QtSpeech::Speak(const std::string &utf8)
{
    m_engine->Speak(utf8);
}

void QtSpeech::Stop()
{
    m_engine->Stop();
}

int32_t QtSpeech::State()
{
    return m_engine->State();
}

void QtSpeech::SetReadings(std::vector<SpokenReading> readings)
{
    m_engine->SetReadings(std::move(readings));
}

void QtSpeech::Prepare(std::vector<std::string> texts)
{
    m_engine->Prepare(std::move(texts));
}

VoiceSettings QtSpeech::Voice() const
{
    return m_engine->Voice();
}

void QtSpeech::SetVoice(const VoiceSettings &voice)
{
    m_engine->SetVoice(voice);
}

} // namespace fb
