/*
 * Fills the table of FluidSynth calls for playing MIDI files from the library named by
 * FB_FLUIDSYNTH_LIBRARY. OpenFluidSynth goes through a single LibraryOnce, which is given resolve
 * to look up the calls, so all callers share one table.
 */
#include "FluidSynthLibrary.h"

#include "sound/LibraryOnce.h"

namespace fb {

namespace {

// Looks up each call by its exported name and stops at the first one not found. A pointer added to
// FluidSynthLibrary needs its line here too, or it stays null although the result is true.
bool resolve(SharedLibrary &l, FluidSynthLibrary &c)
{
    return l.resolve(c.fluid_set_log_function, "fluid_set_log_function")
        && l.resolve(c.new_fluid_settings, "new_fluid_settings")
        && l.resolve(c.delete_fluid_settings, "delete_fluid_settings")
        && l.resolve(c.fluid_settings_setnum, "fluid_settings_setnum")
        && l.resolve(c.fluid_settings_setint, "fluid_settings_setint")
        && l.resolve(c.fluid_settings_setstr, "fluid_settings_setstr")
        && l.resolve(c.new_fluid_synth, "new_fluid_synth")
        && l.resolve(c.delete_fluid_synth, "delete_fluid_synth")
        && l.resolve(c.fluid_synth_sfload, "fluid_synth_sfload")
        && l.resolve(c.fluid_synth_system_reset, "fluid_synth_system_reset")
        && l.resolve(c.fluid_synth_write_float, "fluid_synth_write_float")
        && l.resolve(c.fluid_synth_get_active_voice_count, "fluid_synth_get_active_voice_count")
        && l.resolve(c.fluid_is_midifile, "fluid_is_midifile")
        && l.resolve(c.new_fluid_player, "new_fluid_player")
        && l.resolve(c.delete_fluid_player, "delete_fluid_player")
        && l.resolve(c.fluid_player_add, "fluid_player_add")
        && l.resolve(c.fluid_player_play, "fluid_player_play")
        && l.resolve(c.fluid_player_stop, "fluid_player_stop")
        && l.resolve(c.fluid_player_get_status, "fluid_player_get_status")
        && l.resolve(c.fluid_player_get_current_tick, "fluid_player_get_current_tick")
        && l.resolve(c.fluid_player_get_total_ticks, "fluid_player_get_total_ticks");
}

LibraryOnce<FluidSynthLibrary> &library()
{
    // Being local, the object is built at the first request and not at program start.
    static LibraryOnce<FluidSynthLibrary> once(FB_FLUIDSYNTH_LIBRARY, "MIDI synthesiser", resolve);
    return once;
}

} // namespace

const FluidSynthLibrary *OpenFluidSynth(std::string &error)
{
    return library().Open(error);
}

} // namespace fb
