#pragma once

#include "sound/ReadToken.h"

#include <vector>

namespace fb {

// What the readings at hand say of the region's names.
struct PlaceNameContext
{
    // How 町 after a name is read where the region is known: チョウ in most of the country,
    // マチ in some regions; nullptr leaves the dictionary's マチ.
    const char *townSuffix = nullptr;
};

// Readings that place names take where the dictionary reads the same characters as ordinary
// words; applied to the words of one phrase. A word changed here becomes given.
void ApplyPlaceNameRules(std::vector<ReadToken> &words, const PlaceNameContext &context = {});

} // namespace fb
