#include "EspeakNgLibrary.h"

#include "sound/SharedLibrary.h"

#include <atomic>

namespace fb {

namespace {

std::string &fileName()
{
    static std::string name = FB_ESPEAK_LIBRARY;
    return name;
}

std::atomic<bool> openedOnce {false};

struct OpenedEspeakNg
{
    OpenedEspeakNg()
    {
        EspeakNgLibrary &c = calls;
        SharedLibrary &l = library;
        ok = l.ok() && l.resolve(c.espeak_ng_InitializePath, "espeak_ng_InitializePath")
            && l.resolve(c.espeak_Info, "espeak_Info")
            && l.resolve(c.espeak_Initialize, "espeak_Initialize")
            && l.resolve(c.espeak_SetSynthCallback, "espeak_SetSynthCallback")
            && l.resolve(c.espeak_SetVoiceByName, "espeak_SetVoiceByName")
            && l.resolve(c.espeak_SetParameter, "espeak_SetParameter")
            && l.resolve(c.espeak_Synth, "espeak_Synth")
            && l.resolve(c.espeak_Terminate, "espeak_Terminate");
    }

    SharedLibrary library {fileName()};
    EspeakNgLibrary calls;
    bool ok = false;
};

} // namespace

const EspeakNgLibrary *OpenEspeakNg(std::string &error)
{
    openedOnce = true;
    static const OpenedEspeakNg opened;
    if (!opened.ok) {
        error = "espeak-ng could not be loaded: " + opened.library.error();
        return nullptr;
    }
    return &opened.calls;
}

bool UseEspeakNgFile(const std::string &name)
{
    if (openedOnce)
        return false;
    fileName() = name;
    return true;
}

} // namespace fb
