#include "DegitFace.h"

#include "resources/FontMap.h"

#include <cmath>

namespace fb {

namespace {

struct SizeClass
{
    int cellWidth;
    int height;
};

// Cells in pixels (15 twips each) of size classes 0 to 3.
constexpr SizeClass sizeClasses[] = {
    {13, 20}, // 18 pt
    {17, 26}, // 24 pt
    {19, 29}, // 27 pt
    {11, 15}, // 14 pt
};

const SizeClass &sizeClass(int16_t degitSize)
{
    return sizeClasses[degitSize >= 1 && degitSize <= 3 ? degitSize : 0];
}

QString familyFor(int16_t degitStyle)
{
    switch (degitStyle) {
    case 1:
        return QStringLiteral("M_DegitB");
    case 2:
        return QStringLiteral("M_DegitC");
    default:
        return QStringLiteral("M_DegitA");
    }
}

} // namespace

int DegitFace::cellWidth(int16_t degitSize)
{
    return sizeClass(degitSize).cellWidth;
}

int DegitFace::cellHeight(int16_t degitSize)
{
    return sizeClass(degitSize).height;
}

DegitFace::DegitFace(int16_t degitStyle, int16_t degitSize, const DegitLook &look)
    : m_font(InstalledFamily(familyFor(degitStyle)))
{
    const SizeClass &cell = sizeClass(degitSize);
    // The faces have no internal leading: two pixels less than the cell keeps the top row and
    // the bottom row of segments inside it.
    m_font.setPixelSize(cell.height - 2);
    m_font.setBold(look.useBold);
    // Hinting rounds each advance differently; unhinted advances plus an absolute spacing
    // give exactly one cell per character. Stretching drifts instead.
    m_font.setHintingPreference(QFont::PreferNoHinting);
    const qreal advance = QFontMetricsF(m_font).horizontalAdvance(QLatin1Char('8'));
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, cell.cellWidth - advance + look.charExtra);
    m_metrics = QFontMetricsF(m_font);
    m_baseline = cell.height - 1;
    m_height = cell.height;
    m_digitAdvance = textWidth(QStringLiteral("8"));
}

int DegitFace::textWidth(const QString &drawn) const
{
    return static_cast<int>(std::lround(m_metrics.horizontalAdvance(drawn)));
}

QString DegitFace::drawnText(const QString &shown)
{
    QString drawn = shown;
    drawn.replace(QLatin1Char(' '), QLatin1Char('!'));
    return drawn;
}

} // namespace fb
