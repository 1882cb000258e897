#pragma once

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <string>

namespace fb {

// The espeak-ng calls the voice makes, found in the library opened while the program runs:
// espeak-ng and the sound-server libraries it brings stay out of the program's start.
struct EspeakNgLibrary
{
    decltype(&::espeak_ng_InitializePath) espeak_ng_InitializePath = nullptr;
    decltype(&::espeak_Info) espeak_Info = nullptr;
    decltype(&::espeak_Initialize) espeak_Initialize = nullptr;
    decltype(&::espeak_SetSynthCallback) espeak_SetSynthCallback = nullptr;
    decltype(&::espeak_SetVoiceByName) espeak_SetVoiceByName = nullptr;
    decltype(&::espeak_SetParameter) espeak_SetParameter = nullptr;
    decltype(&::espeak_Synth) espeak_Synth = nullptr;
    decltype(&::espeak_Terminate) espeak_Terminate = nullptr;
};

// The library, opened once for the whole program, by whichever thread asks first; null, with
// the reason in error, when it is missing or lacks one of the calls.
const EspeakNgLibrary *OpenEspeakNg(std::string &error);

// Makes the first open take fileName in place of the installed library, so a test can see the
// program without it; false once the library has been opened.
bool UseEspeakNgFile(const std::string &fileName);

} // namespace fb
