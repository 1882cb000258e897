#include "MecabLibrary.h"

#include "sound/SharedLibrary.h"

#include <atomic>

namespace fb {

namespace {

std::string &fileName()
{
    static std::string name = FB_MECAB_LIBRARY;
    return name;
}

std::atomic<bool> openedOnce {false};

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

    SharedLibrary library {fileName()};
    MecabLibrary calls;
    bool ok = false;
};

} // namespace

const MecabLibrary *OpenMecab(std::string &error)
{
    openedOnce = true;
    static const OpenedMecab opened;
    if (!opened.ok) {
        error = "MeCab could not be loaded: " + opened.library.error();
        return nullptr;
    }
    return &opened.calls;
}

bool UseMecabFile(const std::string &name)
{
    if (openedOnce)
        return false;
    fileName() = name;
    return true;
}

} // namespace fb
