#include "QtSpeech.h"

#include "sound/JapaneseSpeech.h"
#include "sound/VoiceDialog.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace fb {

QtSpeech::QtSpeech(std::unique_ptr<JapaneseSpeech> engine, QWidget *owner)
    : m_engine(std::move(engine))
    , m_owner(owner)
{ }

QtSpeech::~QtSpeech() = default;

SpeechFactory QtSpeech::Factory(SpeechLine &line, QWidget *owner)
{
    QPointer<QWidget> window(owner);
    return [&line, window]() -> std::unique_ptr<Speech> {
        std::string error;
        auto engine = JapaneseSpeech::create(line, error, [](std::function<void()> job) {
            if (QCoreApplication *app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, std::move(job), Qt::QueuedConnection);
        });
        if (!engine)
            return nullptr;
        return std::make_unique<QtSpeech>(std::move(engine), window.data());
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

void QtSpeech::OpenSettingsDialog(const std::string &title)
{
    const VoiceSettings before = m_engine->Voice();
    JapaneseSpeech *engine = m_engine.get();
    VoiceDialog dialog(m_owner, QString::fromStdString(title), before,
                       [engine](const VoiceSettings &voice) {
                           engine->SetVoice(voice);
                           engine->Speak("次は、駅前です。お降りの方はお知らせください。");
                       });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_engine->Stop();
    m_engine->SetVoice(accepted ? dialog.Values() : before);
}

} // namespace fb
