#include "SndFileLibrary.h"

#include "sound/SharedLibrary.h"

#include <atomic>

namespace fb {

namespace {

std::string &fileName()
{
    static std::string name = FB_SNDFILE_LIBRARY;
    return name;
}

std::atomic<bool> openedOnce {false};

struct OpenedSndFile
{
    OpenedSndFile()
    {
        SndFileLibrary &c = calls;
        SharedLibrary &l = library;
        ok = l.ok() && l.resolve(c.sf_open, "sf_open") && l.resolve(c.sf_close, "sf_close")
            && l.resolve(c.sf_strerror, "sf_strerror")
            && l.resolve(c.sf_readf_float, "sf_readf_float")
            && l.resolve(c.sf_writef_float, "sf_writef_float");
    }

    SharedLibrary library {fileName()};
    SndFileLibrary calls;
    bool ok = false;
};

} // namespace

const SndFileLibrary *OpenSndFile(std::string &error)
{
    openedOnce = true;
    static const OpenedSndFile opened;
    if (!opened.ok) {
        error = "sound file library could not be loaded: " + opened.library.error();
        return nullptr;
    }
    return &opened.calls;
}

bool UseSndFileFile(const std::string &name)
{
    if (openedOnce)
        return false;
    fileName() = name;
    return true;
}

} // namespace fb
