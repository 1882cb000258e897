#pragma once

#include "platform/Speech.h"

#include <string>
#include <vector>

namespace fb {

// A city of the town list, with its towns and their readings.
struct TownCity
{
    std::string prefecture; // 北海道
    std::string name; // 室蘭市; a designated city stands with all its wards (岡山市)
    std::string reading; // katakana, as written (ムロランシ)
    std::vector<std::string> postalCodes; // seven digits each, sorted
    std::vector<SpokenReading> towns; // written → katakana, as written (ボコイキタマチ)
};

// The towns of Japan by city with their official readings (share/fareboard/towns.txt, made at
// build time from the postal code list). The file's lines, UTF-8:
//   prefecture TAB city TAB reading TAB postal codes separated by spaces
//   TAB town TAB reading                   (the towns of the city above)
// Lines starting with # are comments.
class TownList
{
public:
    // keepTowns tells which cities keep their towns (all when empty); the others keep their
    // names and postal codes.
    static TownList Parse(const std::string &text, const std::vector<std::string> &keepTowns = {});
    // false, with the reason in error, when the file cannot be read.
    static bool Load(const std::string &path, TownList &list, std::string &error,
                     const std::vector<std::string> &keepTowns = {});

    const std::vector<TownCity> &Cities() const { return m_cities; }
    // The cities a name stands for: 室蘭市, 北海道室蘭市, 猿島郡境町, 岡山市; every prefecture's
    // city of that name where the prefecture is not given.
    std::vector<const TownCity *> Find(const std::string &name) const;
    // The city of a postal code (0500071 or 050-0071); nullptr for none.
    const TownCity *FindPostalCode(const std::string &code) const;
    // The city whose towns the stop names match best (a rare town counts more than one found
    // in many cities, a city's own name more than a town); nullptr when fewer than two names
    // point to it.
    const TownCity *Guess(const std::vector<std::string> &stopNames) const;
    // How a readings file names the city: its name, with the prefecture in front where another
    // prefecture has a city of the same name (北海道伊達市).
    std::string Label(const TownCity &city) const;

private:
    std::vector<TownCity> m_cities;
};

// The town list built with the program: share/fareboard/towns.txt under the executable's
// folder or one of the three folders above it; "" when there is none.
std::string FindTownsFile();

// The town readings of the named cities (as Find takes them), a town of the first city before
// one of the same name in the others, from the built town list; the list is read again only
// when the names change. unknown, when given, gets the names the list does not hold.
std::vector<SpokenReading> TownReadingsOf(const std::vector<std::string> &cities,
                                          std::vector<std::string> *unknown = nullptr);

} // namespace fb
