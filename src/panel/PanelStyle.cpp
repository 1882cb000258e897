/*
 * Converts the panel's design values to Qt's: twips to pixels, font names to installed families
 * and colour triples to style-sheet text.
 */
#include "PanelStyle.h"

#include "resources/FontMap.h"

#include <QWidget>

namespace fb::PanelStyle {

void Place(QWidget *w, int left, int top, int width, int height)
{
    // Integer division drops any remainder, so 100 twips become 6 pixels.
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

QFont Font(const char *family, double pointSize, bool bold)
{
    QFont font(InstalledFamily(QString::fromUtf8(family)));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QString Rgb(int r, int g, int b)
{
    // Each part is padded to two hex digits, so 0, 128, 255 gives "#0080ff"; values must lie
    // within 0 to 255.
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'));
}

} // namespace fb::PanelStyle
