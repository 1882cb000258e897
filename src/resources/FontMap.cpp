#include "FontMap.h"

#include <QFont>
#include <QString>

namespace fb {

void InstallFontSubstitutions()
{
    struct Pair
    {
        const char *designed;
        const char *here;
    };
    static const Pair pairs[] = {
        {"ＭＳ ゴシック", "IPAGothic"},    {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"M_DegitA", "DSEG7 Classic"},
        {"M_DegitB", "DSEG7 Modern"},      {"M_DegitC", "DSEG7 Classic Mini"},
        {"M_NumC2", "IPAGothic"}, // full-width digits
    };
    for (const Pair &p : pairs)
        QFont::insertSubstitution(QString::fromUtf8(p.designed), QString::fromUtf8(p.here));
}

} // namespace fb
