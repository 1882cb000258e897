#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace fb::PanelStyle {

// Places w at a design position given in twips (15 twips = 1 pixel).
void Place(QWidget *w, int left, int top, int width, int height);
// A font by its design name and point size.
QFont Font(const char *family, double pointSize, bool bold = false);
// "#rrggbb" of an RGB triple, for style sheets.
QString Rgb(int r, int g, int b);

} // namespace fb::PanelStyle
