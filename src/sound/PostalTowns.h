#pragma once

#include <string>
#include <vector>

namespace fb {

// One line of the national list of postal codes (KEN_ALL.CSV as the postal service publishes
// it, read as UTF-8): the town and its city with their readings, the bracketed sub-areas and
// street numbers left out.
struct PostalTown
{
    std::string postalCode; // seven digits
    std::string prefecture; // 北海道
    std::string prefectureKana; // half-width katakana, as written (ﾎｯｶｲﾄﾞｳ)
    std::string city; // as the list writes it: 室蘭市, 猿島郡境町, 札幌市中央区
    std::string cityKana; // half-width katakana, as written (ﾑﾛﾗﾝｼ)
    std::string town; // 母恋北町; "" where the line stands for the rest of the city
    std::string townKana;
};

// The towns of the list's text. A bracketed part that runs over several lines makes one town;
// lines that are no CSV of the list's fields are left out.
std::vector<PostalTown> ParsePostalTowns(const std::string &utf8);

} // namespace fb
