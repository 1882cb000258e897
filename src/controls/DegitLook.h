#pragma once

#include <cstdint>

namespace fb {

// The operating system as the digit display asks for it: a platform family and a major
// version, numbered as the board's original platform numbers them (1: the 9x family, 2: NT).
struct OsVersion
{
    int32_t platformId = 2;
    int32_t majorVersion = 5;
};

// Extra glyph spacing in pixels and the weight of the digit faces, chosen by the system version.
struct DegitLook
{
    int charExtra = 0;
    bool useBold = true;
};

DegitLook degitLookFor(const OsVersion &version);

// What this platform answers: always a current NT-family version.
OsVersion reportedOsVersion();

} // namespace fb
