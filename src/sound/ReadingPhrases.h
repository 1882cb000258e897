#pragma once

#include "sound/ReadingPiece.h"

#include <string>
#include <vector>

namespace fb {

// Cuts normalised text (NormalizeForReading) into the phrases a name is read in, so that the
// dictionary never reads across a bracket or a middle dot: 市役所前(熊本) reads as 市役所前、熊本,
// not with 前 as the prefix ゼン. A qualifier that is never spoken is left out: a pole or
// platform number, a direction (上り), a stand (2番のりば), a romanisation. Company marks such
// as (株) become given readings; pauses are text pieces "、", one for a run of separators, kept
// at either end too (a name read after a given reading needs its pause).
std::vector<ReadingPiece> SplitPhrases(const std::string &text);

// The reading of a company mark's ideograph (株 → カブシキガイシャ); "" for any other.
std::string CompanyMarkReading(const std::u32string &ideograph);

} // namespace fb
