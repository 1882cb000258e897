/*
 * Turns a text into sound with one of two voices. Check finds out what is installed and fills in
 * the default voice; create relies on that result to load the reader and espeak-ng. Make asks
 * openJTalkFor which voice applies, tries Open JTalk, and turns to espeak-ng when that fails
 * without being cancelled. Both ways pass the text through m_reader first, so the readings set
 * there apply to either voice.
 */
#include "SpeechMaker.h"

#include "sound/EspeakVoice.h"
#include "sound/JapaneseReader.h"
#include "sound/PcmConvert.h"
#include "sound/Utterances.h"
#include "sound/VoiceFiles.h"

#include <algorithm>
#include <iostream>

namespace fb {

namespace {

// -60 dBFS: below it the voice is silent.
constexpr float SilenceLevel = 1e-3f;

bool loud(float s)
{
    return s > SilenceLevel || s < -SilenceLevel;
}

// espeak-ng starts every text with some 40 ms of silence, heard as a gap after the button.
// Cut it to a few milliseconds before the first sound, so that the first word's soft onset
// stays whole.
void trimLeadingSilence(PcmBuffer &pcm)
{
    const auto first = std::find_if(pcm.samples.begin(), pcm.samples.end(), loud);
    // At 22050 Hz mono this keeps 44 samples: with the first loud one at index 900, 856 are cut.
    // The caller has made sure that there is a loud one; without it nearly the whole buffer would
    // go.
    const auto lead = static_cast<std::ptrdiff_t>(pcm.sampleRate / 500 * pcm.channels); // 2 ms
    const std::ptrdiff_t frame = pcm.channels;
    std::ptrdiff_t cut = std::max<std::ptrdiff_t>(0, (first - pcm.samples.begin()) - lead);
    // Rounds down to whole frames, as an odd cut in stereo would swap left and right.
    cut -= cut % frame;
    pcm.samples.erase(pcm.samples.begin(), pcm.samples.begin() + cut);
}

} // namespace

bool SpeechMaker::Check(Options &options, Installed &installed, std::string &error)
{
    // Both voices need the reader, so without it there is no point in looking further.
    if (!JapaneseReader::Installed(error))
        return false;
    // Written back to the caller's options, which create takes later, and needed by the Usable
    // test below.
    if (options.shippedVoice.empty())
        options.shippedVoice = FindShippedVoice();
    std::string espeakError;
    installed.espeak = EspeakVoice::Installed(espeakError);
    installed.openJTalkProblem.clear();
    if (OpenJTalkVoice(options.openJTalk).Installed(installed.openJTalkProblem)
        && !OpenJTalkVoice::Usable(options.shippedVoice, installed.openJTalkProblem)) {
        // The program is there but not the voice it is the default with.
        installed.openJTalkProblem = "Open JTalk has no voice (" + installed.openJTalkProblem + ")";
    }
    // One working voice is enough, so the error is set only when both are out, and it then gives
    // both reasons.
    if (!installed.espeak && !installed.openJTalkProblem.empty()) {
        error = espeakError + "; " + installed.openJTalkProblem;
        return false;
    }
    return true;
}

std::unique_ptr<SpeechMaker> SpeechMaker::create(Options options, const Installed &installed,
                                                 std::string &error)
{
    std::unique_ptr<SpeechMaker> maker(new SpeechMaker(std::move(options), installed));
    maker->m_reader = JapaneseReader::create(error, FindUserDictionary());
    if (!maker->m_reader)
        return nullptr;
    std::string espeakError;
    if (installed.espeak)
        maker->m_espeak = EspeakVoice::create(espeakError);
    // espeak-ng failing to load is no error while Open JTalk can speak. An empty espeakError, as
    // when espeak-ng was not installed and so not tried, leaves Open JTalk's problem as the
    // reason.
    if (!maker->m_espeak && !installed.openJTalkProblem.empty()) {
        error = espeakError.empty() ? installed.openJTalkProblem : espeakError;
        return nullptr;
    }
    return maker;
}

// m_openJTalk is built from m_options, since options has been moved from by then; this needs
// m_options declared before it in the class.
SpeechMaker::SpeechMaker(Options options, const Installed &installed)
    : m_options(std::move(options))
    , m_installed(installed)
    , m_openJTalk(m_options.openJTalk)
{ }

// Defined here because the unique_ptr members need the full types of JapaneseReader and
// EspeakVoice, which the header only declares.
SpeechMaker::~SpeechMaker() = default;

void SpeechMaker::SetReadings(const std::vector<SpokenReading> &readings)
{
    m_reader->SetReadings(readings);
}

void SpeechMaker::note(const std::string &message)
{
    // The whole message is the key, so the same problem with another text or file is still
    // reported.
    if (!m_noted.insert(message).second)
        return;
    if (m_options.report)
        m_options.report(message);
    else
        std::cerr << "fareboard: " << message << std::endl;
}

bool SpeechMaker::openJTalkFor(const VoiceSettings &voice, std::string &voiceFile)
{
    // A wish for espeak-ng counts only if it was loaded; otherwise Open JTalk is considered like
    // for any other engine name.
    if (voice.engine == "espeak" && m_espeak)
        return false;
    // create refuses when neither voice works, so m_espeak is set whenever this branch is taken.
    if (!m_installed.openJTalkProblem.empty()) {
        note(m_installed.openJTalkProblem + ": espeak-ng speaks instead");
        return false;
    }
    std::string error;
    voiceFile = voice.voiceFile.empty() ? m_options.shippedVoice : voice.voiceFile;
    if (!OpenJTalkVoice::Usable(voiceFile, error)) {
        note(error + ": the shipped voice speaks instead");
        voiceFile = m_options.shippedVoice;
    }
    return true;
}

SpeechMaker::Line SpeechMaker::withOpenJTalk(const std::string &text, const std::string &voiceFile,
                                             const VoiceSettings &voice,
                                             const std::function<bool()> &cancelled,
                                             const OpenJTalkLine::Piece &piece, bool withReading,
                                             std::string &problem)
{
    std::string written;
    for (const ReadingPiece &part : m_reader->ReadPieces(text))
        written += part.text;
    Line line;
    OpenJTalkLine::Piece counted;
    // Wraps piece to record that part of the line has gone out, which stays true even if a later
    // utterance fails. Without a piece, counted stays empty too.
    if (piece) {
        counted = [&](std::shared_ptr<const PcmBuffer> pcm, bool first) {
            line.streamed = true;
            piece(std::move(pcm), first);
        };
    }
    OpenJTalkLine made(m_openJTalk, voiceFile, voice);
    PcmBuffer whole;
    line.failed = !made.Make(SplitUtterances(written), whole, cancelled, counted, problem,
                             withReading ? &line.reading : nullptr);
    // Success with no samples leaves pcm null: nothing to play, but not a failure.
    if (!line.failed && !whole.samples.empty())
        line.pcm = std::make_shared<PcmBuffer>(std::move(whole));
    return line;
}

SpeechMaker::Line SpeechMaker::withEspeak(const std::string &text, const VoiceSettings &voice,
                                          const std::function<bool()> &cancelled, bool withReading)
{
    Line line;
    PcmBuffer pcm;
    const std::string kana = m_reader->Read(text);
    if (withReading)
        line.reading = kana;
    line.failed = !m_espeak || !m_espeak->Synthesize(kana, voice, pcm, cancelled);
    // A silent result returns with failed false and pcm null, which tells it apart from a voice
    // that could not speak.
    if (line.failed || std::none_of(pcm.samples.begin(), pcm.samples.end(), loud))
        return line;
    trimLeadingSilence(pcm);
    // Converted here rather than on the line's thread, which may be the interface's.
    auto converted = std::make_shared<PcmBuffer>(ToOutputRate(pcm));
    // There was something loud to convert, so an empty result here is a failure, not silence.
    line.failed = converted->samples.empty();
    if (!line.failed)
        line.pcm = std::move(converted);
    return line;
}

SpeechMaker::Line SpeechMaker::Make(const std::string &text, const VoiceSettings &voice,
                                    const std::function<bool()> &cancelled,
                                    const OpenJTalkLine::Piece &piece, bool withReading)
{
    std::string voiceFile;
    if (openJTalkFor(voice, voiceFile)) {
        std::string problem;
        Line line = withOpenJTalk(text, voiceFile, voice, cancelled, piece, withReading, problem);
        // A cancelled line also comes back as failed, and must not be started over in the other
        // voice. Without espeak-ng the failed line is all there is to return.
        if (!line.failed || (cancelled && cancelled()) || !m_espeak)
            return line;
        note("Open JTalk could not say \"" + text + "\" (" + problem
             + "): espeak-ng says it instead");
    }
    // A line that went out in part starts again in the other voice.
    return withEspeak(text, voice, cancelled, withReading);
}

} // namespace fb
