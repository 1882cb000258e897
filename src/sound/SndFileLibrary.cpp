#include "SndFileLibrary.h"

#include "sound/SharedLibrary.h"

namespace fb {

namespace {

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

    SharedLibrary library {FB_SNDFILE_LIBRARY};
    SndFileLibrary calls;
    bool ok = false;
};

} // namespace

const SndFileLibrary *OpenSndFile(std::string &error)
{
    static const OpenedSndFile opened;
    if (!opened.ok) {
        error = "sound file library could not be loaded: " + opened.library.error();
        return nullptr;
    }
    return &opened.calls;
}

} // namespace fb
