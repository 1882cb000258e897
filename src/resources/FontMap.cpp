/*
 * Maps the board's designed font names to substitutes from one table, used in two ways: as Qt
 * substitutions, and as a direct lookup of the family to ask for. The lookup returns its argument
 * unchanged until the substitutions are installed. It queries fontconfig only for names in the
 * table.
 */
#include "FontMap.h"

#include <QFont>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace fb {

namespace {

struct Pair
{
    const char *designed;
    const char *here;
};

const Pair pairs[] = {
    {"ＭＳ ゴシック", "IPAGothic"},    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"M_DegitA", "DSEG7 Classic"},
    {"M_DegitB", "DSEG7 Modern"},      {"M_DegitC", "DSEG7 Classic Mini"},
    {"M_NumC2", "IPAGothic"}, // full-width digits
};

std::atomic<bool> substitutionsInstalled {false};

// Asked of the font configuration, which Qt's own list of families is read from: that list
// would make the first window wait until it holds every installed font.
bool onThisSystem(const QString &family)
{
    // Held through the query as well, so two threads never look up the same family twice. Answers
    // stay for the life of the process; a font installed later is not noticed.
    static std::mutex mutex;
    static std::map<QString, bool> known;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = known.find(family);
    if (found != known.end())
        return found->second;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                          &FcPatternDestroy);
    // The temporary UTF-8 bytes live until the end of this statement, which is enough because
    // fontconfig copies the string.
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr), &FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), &FcFontSetDestroy);
    const bool installed = fonts && fonts->nfont > 0;
    known.emplace(family, installed);
    return installed;
}

} // namespace

void InstallFontSubstitutions()
{
    for (const Pair &p : pairs)
        QFont::insertSubstitution(QString::fromUtf8(p.designed), QString::fromUtf8(p.here));
    substitutionsInstalled = true;
}

QString InstalledFamily(const QString &designed)
{
    if (!substitutionsInstalled)
        return designed;
    for (const Pair &p : pairs) {
        // Exact match: a name spelled with half-width letters is not found and comes back
        // unchanged.
        if (designed == QString::fromUtf8(p.designed))
            return onThisSystem(designed) ? designed : QString::fromUtf8(p.here);
    }
    return designed;
}

} // namespace fb
