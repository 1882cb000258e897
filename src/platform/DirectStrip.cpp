#include "DirectStrip.h"

namespace fb {

// Where no X11 library was found at build time there is no direct strip: the widget paints.
std::unique_ptr<DirectStrip> MakeDirectStrip(QWidget &)
{
    return nullptr;
}

} // namespace fb
