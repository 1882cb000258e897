#pragma once

#include <string>
#include <vector>

namespace fb {

// Turns a filter list of description and pattern pairs (each part ended by '\0', the list by
// a second '\0') into name filters "description (patterns)". A description that already ends
// in "(patterns)" is kept as it is; ';' between patterns becomes a blank. A description
// without its pattern part is dropped.
std::vector<std::string> NameFiltersFromPairs(const std::string &pairs);

} // namespace fb
