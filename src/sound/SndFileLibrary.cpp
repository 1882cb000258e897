/*
 * Fills a table of libsndfile function pointers on first use, through one LibraryOnce object that
 * UseSndFileFile() and OpenSndFile() share.
 */
#include "SndFileLibrary.h"

#include "sound/LibraryOnce.h"

namespace fb {

namespace {

// Stops at the first missing function, so a table is complete when this returns true and may be
// half filled otherwise.
bool resolve(SharedLibrary &l, SndFileLibrary &c)
{
    return l.resolve(c.sf_open, "sf_open") && l.resolve(c.sf_close, "sf_close")
        && l.resolve(c.sf_strerror, "sf_strerror") && l.resolve(c.sf_readf_float, "sf_readf_float")
        && l.resolve(c.sf_writef_float, "sf_writef_float");
}

LibraryOnce<SndFileLibrary> &library()
{
    static LibraryOnce<SndFileLibrary> once(FB_SNDFILE_LIBRARY, "sound file library", resolve);
    return once;
}

} // namespace

const SndFileLibrary *OpenSndFile(std::string &error)
{
    return library().Open(error);
}

bool UseSndFileFile(const std::string &name)
{
    return library().UseFile(name);
}

} // namespace fb
