/*
 * Renders a MIDI file into memory by running a FluidSynth player block by block until the piece is
 * over and its voices have died away, or the length limit is reached. ensureSynth builds the synth
 * with its SoundFont on the first Render and keeps it in the engine, while each file gets a Player
 * of its own. Nothing here takes a lock, so calls on one renderer must not overlap.
 */
#include "MidiRenderer.h"

#include "sound/AudioOut.h"
#include "sound/FluidSynthLibrary.h"

#include <cmath>

namespace fb {

namespace {

// Also the step in which the end of a piece is noticed: 512 frames at 44.1 kHz are about 12 ms.
constexpr int BlockFrames = 512;
// A file that never ends (a loop, a broken track) stops here.
constexpr size_t MaxFrames = static_cast<size_t>(OutputRate) * 600;
// 1e-4 of full scale is -80 dBFS.
constexpr float SilenceLevel = 1.0e-4f;

void trimSilentTail(std::vector<float> &samples)
{
    size_t end = samples.size();
    // Goes back a left and right pair at a time, so the buffer keeps whole frames: of 6 samples
    // with the last two silent, 4 stay. A wholly silent buffer becomes empty, which Render reports
    // as an error.
    while (end >= 2 && std::fabs(samples[end - 1]) < SilenceLevel
           && std::fabs(samples[end - 2]) < SilenceLevel)
        end -= 2;
    samples.resize(end);
}

// A MIDI file's player on the synth, stopped and freed on the way out.
class Player
{
public:
    Player(const FluidSynthLibrary &fs, fluid_synth_t *synth)
        : m_fs(fs)
        , m_player(fs.new_fluid_player(synth))
    { }
    ~Player() { reset(); }
    // A copy would stop and free the same player twice.
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

    fluid_player_t *get() const { return m_player; }
    void reset()
    {
        if (!m_player)
            return;
        m_fs.fluid_player_stop(m_player);
        m_fs.delete_fluid_player(m_player);
        // Lets the destructor run after an explicit reset without freeing again.
        m_player = nullptr;
    }

private:
    const FluidSynthLibrary &m_fs;
    fluid_player_t *m_player;
};

} // namespace

// Owns the synth and its settings. Either may still be null when ensureSynth gives up halfway, so
// the destructor frees only what was made.
struct MidiRenderer::Engine
{
    explicit Engine(const FluidSynthLibrary &library)
        : fs(library)
    { }
    ~Engine()
    {
        // The synth before its settings.
        if (synth)
            fs.delete_fluid_synth(synth);
        if (settings)
            fs.delete_fluid_settings(settings);
    }
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    const FluidSynthLibrary &fs;
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
};

MidiRenderer::MidiRenderer(std::string soundFont)
    : m_soundFont(std::move(soundFont))
{ }

MidiRenderer::~MidiRenderer() = default;

bool MidiRenderer::ensureSynth(std::string &error)
{
    if (m_engine)
        return true;
    const FluidSynthLibrary *fs = OpenFluidSynth(error);
    if (!fs)
        return false;
    // Failures come back as error texts; the synthesiser's own log would only clutter stderr.
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fs->fluid_set_log_function(level, nullptr, nullptr);
    // Held locally until the SoundFont is loaded: a failure on the way frees the half-built engine
    // and leaves m_engine null, so the next Render tries again.
    auto engine = std::make_unique<Engine>(*fs);
    engine->settings = fs->new_fluid_settings();
    if (!engine->settings) {
        error = "MIDI synthesiser settings could not be made";
        return false;
    }
    fluid_settings_t *settings = engine->settings;
    // These must be set before new_fluid_synth, which reads the settings as it builds the synth.
    fs->fluid_settings_setnum(settings, "synth.sample-rate", OutputRate);
    fs->fluid_settings_setnum(settings, "synth.gain", 0.8);
    fs->fluid_settings_setint(settings, "synth.lock-memory", 0);
    // The player follows the samples we render, not the wall clock.
    fs->fluid_settings_setstr(settings, "player.timing-source", "sample");
    engine->synth = fs->new_fluid_synth(settings);
    if (!engine->synth
        || fs->fluid_synth_sfload(engine->synth, m_soundFont.c_str(), 1) == FLUID_FAILED) {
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
    const FluidSynthLibrary &fs = m_engine->fs;
    fluid_synth_t *synth = m_engine->synth;
    if (!fs.fluid_is_midifile(path.c_str())) {
        error = "not a MIDI file: " + path;
        return false;
    }
    // The synth outlives each file, so notes and controller changes of an earlier one must not
    // carry over.
    fs.fluid_synth_system_reset(synth);
    Player player(fs, synth);
    if (!player.get() || fs.fluid_player_add(player.get(), path.c_str()) != FLUID_OK
        || fs.fluid_player_play(player.get()) != FLUID_OK) {
        error = "not a MIDI file: " + path;
        return false;
    }
    // Cleared only once the player has started, so the failures above leave the caller's buffer as
    // it was.
    pcm = PcmBuffer {};
    std::vector<float> left(BlockFrames), right(BlockFrames);
    // The limit is in frames and the buffer holds two samples for each: 600 s at 44.1 kHz make
    // 52,920,000 samples. A piece cut off there still counts as rendered.
    while (fs.fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING
           && pcm.samples.size() < MaxFrames * 2) {
        // Left and right go to separate arrays, each from offset 0 in steps of 1, and are
        // interleaved below.
        fs.fluid_synth_write_float(synth, BlockFrames, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < BlockFrames; ++i) {
            pcm.samples.push_back(left[i]);
            pcm.samples.push_back(right[i]);
        }
        // The player reports playing for seconds after the last event: stop once every event
        // is out and every voice has died away.
        if (fs.fluid_player_get_current_tick(player.get())
                >= fs.fluid_player_get_total_ticks(player.get())
            && fs.fluid_synth_get_active_voice_count(synth) == 0)
            break;
    }
    // Freed here rather than at the end of the scope, so that no player is left on the synth when
    // it is reset.
    player.reset();
    fs.fluid_synth_system_reset(synth);
    trimSilentTail(pcm.samples);
    if (pcm.samples.empty()) {
        error = "MIDI file without a sound: " + path;
        return false;
    }
    return true;
}

} // namespace fb
