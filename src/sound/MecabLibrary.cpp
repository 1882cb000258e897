/*
 * Finds MeCab's calls at run time through a single LibraryOnce, which OpenMecab and UseMecabFile
 * share.
 */
#include "MecabLibrary.h"

#include "sound/LibraryOnce.h"

namespace fb {

namespace {

bool resolve(SharedLibrary &l, MecabLibrary &c)
{
    // The first call not found ends the search and makes the whole open fail.
    return l.resolve(c.mecab_new, "mecab_new") && l.resolve(c.mecab_strerror, "mecab_strerror")
        && l.resolve(c.mecab_sparse_tonode, "mecab_sparse_tonode")
        && l.resolve(c.mecab_destroy, "mecab_destroy");
}

LibraryOnce<MecabLibrary> &library()
{
    // Made on first use; the language lets just one thread construct it.
    static LibraryOnce<MecabLibrary> once(FB_MECAB_LIBRARY, "MeCab", resolve);
    return once;
}

} // namespace

const MecabLibrary *OpenMecab(std::string &error)
{
    return library().Open(error);
}

bool UseMecabFile(const std::string &name)
{
    return library().UseFile(name);
}

} // namespace fb
