#include "FontMap.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <atomic>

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

bool onThisSystem(const QString &family)
{
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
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
        if (designed == QString::fromUtf8(p.designed))
            return onThisSystem(designed) ? designed : QString::fromUtf8(p.here);
    }
    return designed;
}

} // namespace fb
