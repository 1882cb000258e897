/*
 * Fills the table of espeak-ng calls from the library named by FB_ESPEAK_LIBRARY, through one
 * LibraryOnce that both public functions share.
 */
#include "EspeakNgLibrary.h"

#include "sound/LibraryOnce.h"

namespace fb {

namespace {

bool resolve(SharedLibrary &l, EspeakNgLibrary &c)
{
    // The chain stops at the first call not found, so true means that every pointer is set.
    return l.resolve(c.espeak_ng_InitializePath, "espeak_ng_InitializePath")
        && l.resolve(c.espeak_Info, "espeak_Info")
        && l.resolve(c.espeak_Initialize, "espeak_Initialize")
        && l.resolve(c.espeak_SetSynthCallback, "espeak_SetSynthCallback")
        && l.resolve(c.espeak_SetVoiceByName, "espeak_SetVoiceByName")
        && l.resolve(c.espeak_SetParameter, "espeak_SetParameter")
        && l.resolve(c.espeak_Synth, "espeak_Synth")
        && l.resolve(c.espeak_Terminate, "espeak_Terminate");
}

LibraryOnce<EspeakNgLibrary> &library()
{
    // Built on the first call, which C++ guards against threads arriving together.
    static LibraryOnce<EspeakNgLibrary> once(FB_ESPEAK_LIBRARY, "espeak-ng", resolve);
    return once;
}

} // namespace

const EspeakNgLibrary *OpenEspeakNg(std::string &error)
{
    return library().Open(error);
}

bool UseEspeakNgFile(const std::string &name)
{
    return library().UseFile(name);
}

} // namespace fb
