/*
 * Maps a system version to digit spacing and weight; the reported version selects bold without
 * extra spacing.
 */
#include "DegitLook.h"

namespace fb {

DegitLook degitLookFor(const OsVersion &version)
{
    if (version.platformId == 1 || version.majorVersion == 4)
        return {1, false};
    return {0, true};
}

OsVersion reportedOsVersion()
{
    return {2, 6};
}

} // namespace fb
