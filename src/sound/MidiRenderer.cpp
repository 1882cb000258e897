#include "MidiRenderer.h"

#include "sound/AudioOut.h"

#include <fluidsynth.h>

#include <cmath>

namespace fb {

namespace {

constexpr int BlockFrames = 512;
// A file that never ends (a loop, a broken track) stops here.
constexpr size_t MaxFrames = static_cast<size_t>(OutputRate) * 600;
constexpr float SilenceLevel = 1.0e-4f;

struct PlayerDeleter
{
    void operator()(fluid_player_t *p) const
    {
        fluid_player_stop(p);
        delete_fluid_player(p);
    }
};

void trimSilentTail(std::vector<float> &samples)
{
    size_t end = samples.size();
    while (end >= 2 && std::fabs(samples[end - 1]) < SilenceLevel
           && std::fabs(samples[end - 2]) < SilenceLevel)
        end -= 2;
    samples.resize(end);
}

} // namespace

struct MidiRenderer::Engine
{
    struct SettingsDeleter
    {
        void operator()(fluid_settings_t *s) const { delete_fluid_settings(s); }
    };
    struct SynthDeleter
    {
        void operator()(fluid_synth_t *s) const { delete_fluid_synth(s); }
    };
    // In this order the synth is freed before its settings.
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings;
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth;
};

MidiRenderer::MidiRenderer(std::string soundFont)
    : m_soundFont(std::move(soundFont))
{ }

MidiRenderer::~MidiRenderer() = default;

bool MidiRenderer::ensureSynth(std::string &error)
{
    if (m_engine)
        return true;
    // Failures come back as error texts; the synthesiser's own log would only clutter stderr.
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    auto engine = std::make_unique<Engine>();
    engine->settings.reset(new_fluid_settings());
    if (!engine->settings) {
        error = "MIDI synthesiser settings could not be made";
        return false;
    }
    fluid_settings_t *settings = engine->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", OutputRate);
    fluid_settings_setnum(settings, "synth.gain", 0.8);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    // The player follows the samples we render, not the wall clock.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    engine->synth.reset(new_fluid_synth(settings));
    if (!engine->synth
        || fluid_synth_sfload(engine->synth.get(), m_soundFont.c_str(), 1) == FLUID_FAILED) {
        error = "SoundFont could not be loaded: " + m_soundFont;
        return false;
    }
    m_engine = std::move(engine);
    return true;
}

bool MidiRenderer::Render(const std::string &path, PcmBuffer &pcm, std::string &error)
{
    if (!ensureSynth(error))
        return false;
    fluid_synth_t *synth = m_engine->synth.get();
    if (!fluid_is_midifile(path.c_str())) {
        error = "not a MIDI file: " + path;
        return false;
    }
    fluid_synth_system_reset(synth);
    std::unique_ptr<fluid_player_t, PlayerDeleter> player(new_fluid_player(synth));
    if (!player || fluid_player_add(player.get(), path.c_str()) != FLUID_OK
        || fluid_player_play(player.get()) != FLUID_OK) {
        error = "not a MIDI file: " + path;
        return false;
    }
    pcm = PcmBuffer {};
    std::vector<float> left(BlockFrames), right(BlockFrames);
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING
           && pcm.samples.size() < MaxFrames * 2) {
        fluid_synth_write_float(synth, BlockFrames, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < BlockFrames; ++i) {
            pcm.samples.push_back(left[i]);
            pcm.samples.push_back(right[i]);
        }
        // The player reports playing for seconds after the last event: stop once every event
        // is out and every voice has died away.
        if (fluid_player_get_current_tick(player.get())
                >= fluid_player_get_total_ticks(player.get())
            && fluid_synth_get_active_voice_count(synth) == 0)
            break;
    }
    player.reset();
    fluid_synth_system_reset(synth);
    trimSilentTail(pcm.samples);
    if (pcm.samples.empty()) {
        error = "MIDI file without a sound: " + path;
        return false;
    }
    return true;
}

} // namespace fb
