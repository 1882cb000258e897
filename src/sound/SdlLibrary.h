#pragma once

#include <SDL.h>

#include <string>

namespace fb {

// The SDL calls the audio output and the resampler make, found in the library opened by the
// thread that first needs it: SDL and the display and sound-server libraries it brings stay
// out of the program's start.
struct SdlLibrary
{
    decltype(&::SDL_SetHint) SDL_SetHint = nullptr;
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem = nullptr;
    decltype(&::SDL_GetError) SDL_GetError = nullptr;
    decltype(&::SDL_TLSCleanup) SDL_TLSCleanup = nullptr;
    decltype(&::SDL_AudioInit) SDL_AudioInit = nullptr;
    decltype(&::SDL_AudioQuit) SDL_AudioQuit = nullptr;
    decltype(&::SDL_GetCurrentAudioDriver) SDL_GetCurrentAudioDriver = nullptr;
    decltype(&::SDL_OpenAudioDevice) SDL_OpenAudioDevice = nullptr;
    decltype(&::SDL_PauseAudioDevice) SDL_PauseAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) SDL_CloseAudioDevice = nullptr;
    decltype(&::SDL_NewAudioStream) SDL_NewAudioStream = nullptr;
    decltype(&::SDL_FreeAudioStream) SDL_FreeAudioStream = nullptr;
    decltype(&::SDL_AudioStreamPut) SDL_AudioStreamPut = nullptr;
    decltype(&::SDL_AudioStreamFlush) SDL_AudioStreamFlush = nullptr;
    decltype(&::SDL_AudioStreamGet) SDL_AudioStreamGet = nullptr;
};

// The library, opened once for the whole program; null, with the reason in error, when it is
// missing or lacks one of the calls.
const SdlLibrary *OpenSdl(std::string &error);

} // namespace fb
