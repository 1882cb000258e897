/*
 * Fills a table of SDL function pointers from a shared library the first time OpenSdl() is called.
 * OpenSdl() goes through library(), whose one LibraryOnce object holds the file name and resolve()
 * as the step that fills the table.
 */
#include "SdlLibrary.h"

#include "sound/LibraryOnce.h"

namespace fb {

namespace {

// The chain stops at the first name that is not found, so the library's error names that function
// and the pointers after it stay null.
bool resolve(SharedLibrary &l, SdlLibrary &c)
{
    return l.resolve(c.SDL_SetHint, "SDL_SetHint")
        && l.resolve(c.SDL_InitSubSystem, "SDL_InitSubSystem")
        && l.resolve(c.SDL_QuitSubSystem, "SDL_QuitSubSystem")
        && l.resolve(c.SDL_GetError, "SDL_GetError")
        && l.resolve(c.SDL_TLSCleanup, "SDL_TLSCleanup")
        && l.resolve(c.SDL_AudioInit, "SDL_AudioInit")
        && l.resolve(c.SDL_AudioQuit, "SDL_AudioQuit")
        && l.resolve(c.SDL_GetCurrentAudioDriver, "SDL_GetCurrentAudioDriver")
        && l.resolve(c.SDL_OpenAudioDevice, "SDL_OpenAudioDevice")
        && l.resolve(c.SDL_PauseAudioDevice, "SDL_PauseAudioDevice")
        && l.resolve(c.SDL_CloseAudioDevice, "SDL_CloseAudioDevice")
        && l.resolve(c.SDL_NewAudioStream, "SDL_NewAudioStream")
        && l.resolve(c.SDL_FreeAudioStream, "SDL_FreeAudioStream")
        && l.resolve(c.SDL_AudioStreamPut, "SDL_AudioStreamPut")
        && l.resolve(c.SDL_AudioStreamFlush, "SDL_AudioStreamFlush")
        && l.resolve(c.SDL_AudioStreamGet, "SDL_AudioStreamGet");
}

LibraryOnce<SdlLibrary> &library()
{
    // Built on the first call, and the language makes threads that arrive together wait for that
    // one construction.
    static LibraryOnce<SdlLibrary> once(FB_SDL2_LIBRARY, "SDL", resolve);
    return once;
}

} // namespace

const SdlLibrary *OpenSdl(std::string &error)
{
    return library().Open(error);
}

} // namespace fb
