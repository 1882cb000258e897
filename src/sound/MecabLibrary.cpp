#include "MecabLibrary.h"

#include "sound/SharedLibrary.h"

namespace fb {

namespace {

struct OpenedMecab
{
    OpenedMecab()
    {
        MecabLibrary &c = calls;
        SharedLibrary &l = library;
        ok = l.ok() && l.resolve(c.mecab_new, "mecab_new")
            && l.resolve(c.mecab_strerror, "mecab_strerror")
            && l.resolve(c.mecab_sparse_tonode, "mecab_sparse_tonode")
            && l.resolve(c.mecab_destroy, "mecab_destroy");
    }

    SharedLibrary library {FB_MECAB_LIBRARY};
    MecabLibrary calls;
    bool ok = false;
};

} // namespace

const MecabLibrary *OpenMecab(std::string &error)
{
    static const OpenedMecab opened;
    if (!opened.ok) {
        error = "MeCab could not be loaded: " + opened.library.error();
        return nullptr;
    }
    return &opened.calls;
}

} // namespace fb
