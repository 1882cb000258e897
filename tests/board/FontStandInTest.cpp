#include "resources/FontMap.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// Asked for by its stand-in, each designed family must give the very font that asking for the
// designed name gives, at the sizes and weights the windows use.
TEST(FontStandIn, GivesTheFontTheDesignedNameGives)
{
    for (const char *designed : {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック", "M_DegitA",
                                 "M_DegitB", "M_DegitC", "M_NumC2"}) {
        const QString name = QString::fromUtf8(designed);
        SCOPED_TRACE(designed);
        EXPECT_NE(fb::InstalledFamily(name), name) << "not installed here, so a stand-in";
        for (const bool bold : {false, true}) {
            QFont asDesigned(name);
            QFont asStandIn(fb::InstalledFamily(name));
            for (QFont *font : {&asDesigned, &asStandIn}) {
                font->setPointSizeF(14.25);
                font->setBold(bold);
            }
            const QFontInfo a(asDesigned);
            const QFontInfo b(asStandIn);
            EXPECT_EQ(a.family(), b.family());
            EXPECT_EQ(a.styleName(), b.styleName());
            EXPECT_EQ(a.pixelSize(), b.pixelSize());
        }
    }
    EXPECT_EQ(fb::InstalledFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
}

} // namespace
