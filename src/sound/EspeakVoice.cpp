/*
 * Turns katakana into mono float samples through one espeak-ng instance that the whole process
 * shares. The first create() or Synthesize() starts the engine, and its outcome is kept, so a
 * failed start is reported again by later create() calls. Synthesize() holds the shared mutex
 * while it sets the voice's parameters and runs the text, and a callback appends the sound to the
 * caller's buffer. Installed() looks only at files and leaves the engine unstarted.
 */
#include "EspeakVoice.h"

#include "sound/EspeakNgLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

namespace fb {

namespace {

struct Collector
{
    std::vector<float> *samples;
    const std::function<bool()> *cancelled;
    bool aborted = false;
};

int collect(short *wav, int count, espeak_EVENT *events)
{
    auto *collector = events ? static_cast<Collector *>(events->user_data) : nullptr;
    if (!collector)
        return 0;
    // An empty function means the caller cannot cancel. The test runs once per block of sound, and
    // returning 1 tells espeak-ng to stop.
    if (*collector->cancelled && (*collector->cancelled)()) {
        collector->aborted = true;
        return 1;
    }
    // espeak-ng marks the end of a text with a null wav. Dividing by 32768 keeps samples in -1 to
    // just under 1: 16384 becomes 0.5.
    for (int i = 0; wav && i < count; ++i)
        collector->samples->push_back(static_cast<float>(wav[i]) / 32768.0f);
    return 0;
}

// espeak-ng keeps its state in the process: initialise it once, end it at exit.
struct EspeakLibrary
{
    EspeakLibrary()
        : calls(OpenEspeakNg(loadError))
    {
        if (!calls)
            return;
        sampleRate = calls->espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (sampleRate <= 0)
            return;
        calls->espeak_SetSynthCallback(collect);
        japanese = calls->espeak_SetVoiceByName("ja") == EE_OK;
    }
    ~EspeakLibrary()
    {
        if (sampleRate > 0)
            calls->espeak_Terminate();
    }
    // Declared before calls, so it is constructed by the time OpenEspeakNg writes to it.
    std::string loadError;
    const EspeakNgLibrary *calls;
    int sampleRate = 0;
    bool japanese = false;
    std::mutex mutex;
};

EspeakLibrary &library()
{
    static EspeakLibrary instance;
    return instance;
}

} // namespace

// Speed 2 gives 350; speed 3 would give 525 and is held at 450.
int EspeakRate(const VoiceSettings &voice)
{
    // 175 words a minute is espeak-ng's own speed.
    return std::clamp(static_cast<int>(std::lround(175 * voice.speed)), 80, 450);
}

// 12 half tones up give 100, 12 down give 0.
int EspeakPitch(const VoiceSettings &voice)
{
    // espeak-ng's pitch is no musical scale: 50 is its own, and an octave either way spans
    // its range.
    return std::clamp(static_cast<int>(std::lround(50 + voice.halfTones * 50 / 12)), 0, 100);
}

std::unique_ptr<EspeakVoice> EspeakVoice::create(std::string &error)
{
    EspeakLibrary &lib = library();
    if (!lib.calls) {
        error = lib.loadError;
        return nullptr;
    }
    if (lib.sampleRate <= 0) {
        error = "espeak-ng cannot start (is espeak-ng-data installed?)";
        return nullptr;
    }
    if (!lib.japanese) {
        error = "espeak-ng has no Japanese voice";
        return nullptr;
    }
    return std::unique_ptr<EspeakVoice>(new EspeakVoice);
}

bool EspeakVoice::Installed(std::string &error)
{
    namespace fs = std::filesystem;
    const EspeakNgLibrary *calls = OpenEspeakNg(error);
    if (!calls)
        return false;
    const char *data = nullptr;
    // Sets the default data path, which espeak_Info then reports.
    calls->espeak_ng_InitializePath(nullptr);
    calls->espeak_Info(&data);
    if (!data || !*data) {
        error = "espeak-ng has no data folder";
        return false;
    }
    std::error_code ec;
    for (const char *file : {"phontab", "phonindex", "phondata", "intonations"}) {
        if (!fs::is_regular_file(fs::path(data) / file, ec)) {
            error = "espeak-ng cannot start (is espeak-ng-data installed?)";
            return false;
        }
    }
    if (!fs::is_regular_file(fs::path(data) / "ja_dict", ec)
        || !fs::is_regular_file(fs::path(data) / "lang" / "jpx" / "ja", ec)) {
        error = "espeak-ng has no Japanese voice";
        return false;
    }
    return true;
}

bool EspeakVoice::Synthesize(const std::string &kana, const VoiceSettings &voice, PcmBuffer &pcm,
                             const std::function<bool()> &cancelled)
{
    EspeakLibrary &lib = library();
    std::lock_guard<std::mutex> lock(lib.mutex);
    pcm.sampleRate = lib.sampleRate;
    pcm.channels = 1;
    pcm.samples.clear();
    if (!lib.calls)
        return false;
    const EspeakNgLibrary &calls = *lib.calls;
    // Parameters belong to the shared engine, so they are set under the lock for every text.
    calls.espeak_SetParameter(espeakRATE, EspeakRate(voice), 0);
    calls.espeak_SetParameter(espeakPITCH, EspeakPitch(voice), 0);
    calls.espeak_SetParameter(espeakVOLUME, std::clamp(voice.volume, 0, 200), 0);
    Collector collector {&pcm.samples, &cancelled};
    // The size counts the closing null. Synchronous output returns after the last callback, so the
    // collector can live on the stack.
    const espeak_ERROR result = calls.espeak_Synth(kana.c_str(), kana.size() + 1, 0, POS_CHARACTER,
                                                   0, espeakCHARS_UTF8, nullptr, &collector);
    // After a cancel, pcm still holds the samples made so far.
    return result == EE_OK && !collector.aborted;
}

} // namespace fb
