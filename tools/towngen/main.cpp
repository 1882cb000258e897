// Makes the town readings from the national postal code list (data/towns/KEN_ALL.zip), at
// build time:
//   towngen KEN_ALL.zip towns.txt towns.csv
// towns.txt is the town list by city that the program reads (sound/TownList.h); towns.csv the
// source of the user dictionary's entries for the names of towns and cities, each with the
// reading most cities give it.
#include "base/ShiftJis.h"
#include "base/Utf8.h"
#include "sound/PostalTowns.h"
#include "sound/ReadingText.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace fb;

// A name's cost in the dictionary: cheaper than most of the system dictionary's place names,
// so that the list's reading wins where both hold the name.
constexpr int EntryCost = 5000;
// 名詞,固有名詞,地域,一般 in the IPA dictionary's context ids.
constexpr int PlaceContextId = 1293;

bool readZipEntry(const char *zipPath, const char *entry, std::string &bytes)
{
    int error = 0;
    std::unique_ptr<zip_t, int (*)(zip_t *)> archive(zip_open(zipPath, ZIP_RDONLY, &error),
                                                     zip_close);
    if (!archive)
        return false;
    std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> file(
        zip_fopen(archive.get(), entry, ZIP_FL_NOCASE), zip_fclose);
    if (!file)
        return false;
    char buffer[1 << 16];
    for (zip_int64_t got; (got = zip_fread(file.get(), buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<size_t>(got));
    return true;
}

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct City
{
    std::string prefecture;
    std::string name;
    std::map<std::string, std::string> wardReadings; // a designated city's wards
    std::string reading;
    std::set<std::string> postalCodes;
    std::vector<std::string> townOrder;
    std::map<std::string, std::map<std::string, int>> towns; // town → reading → lines
};

std::string katakana(const std::string &halfWidth)
{
    return NormalizeForReading(halfWidth);
}

// The reading the wards of a designated city share up to its last シ (オカヤマシ of
// オカヤマシキタク and オカヤマシナカク).
std::string sharedCityReading(const std::map<std::string, std::string> &wards)
{
    std::string shared = wards.begin()->second;
    for (const auto &[ward, reading] : wards) {
        size_t n = 0;
        while (n < shared.size() && n < reading.size() && shared[n] == reading[n])
            ++n;
        shared.resize(n);
    }
    const size_t shi = shared.rfind("シ");
    return shi == std::string::npos ? shared : shared.substr(0, shi + std::string("シ").size());
}

// The city a line belongs to: the county of a town or village left out (猿島郡境町 → 境町), the
// wards of a designated city as one (札幌市中央区 → 札幌市).
void addLine(std::map<std::string, City> &cities, const PostalTown &line)
{
    std::string name = line.city;
    std::string reading = katakana(line.cityKana);
    std::string ward;
    const size_t county = name.find("郡");
    const bool inCounty = county != std::string::npos && county > 0
        && (endsWith(name, "町") || endsWith(name, "村"));
    if (inCounty) {
        name.erase(0, county + std::string("郡").size());
        if (const size_t gun = reading.find("グン"); gun != std::string::npos)
            reading.erase(0, gun + std::string("グン").size());
    } else if (const size_t shi = name.rfind("市");
               endsWith(name, "区") && shi != std::string::npos && shi + 3 < name.size() - 3) {
        ward = name.substr(shi + 3);
        name.resize(shi + 3);
    }
    City &city = cities[line.prefecture + "\t" + name];
    city.prefecture = line.prefecture;
    city.name = name;
    if (ward.empty())
        city.reading = reading;
    else
        city.wardReadings[ward] = reading;
    city.postalCodes.insert(line.postalCode);
    if (line.town.empty() || line.townKana.empty())
        return;
    if (!city.towns.count(line.town))
        city.townOrder.push_back(line.town);
    ++city.towns[line.town][katakana(line.townKana)];
}

template<class Counts> std::string mostCommon(const Counts &counts)
{
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

// The pronunciation a dictionary entry gives beside the reading: オウ and エイ said long.
std::string pronounced(const std::string &reading)
{
    const std::u32string oRow = U"オコソトノホモヨロゴゾドボポョォ";
    const std::u32string eRow = U"エケセテネヘメレゲゼデベペェ";
    std::u32string text;
    for (char32_t c : DecodeUtf8(reading)) {
        const char32_t before = text.empty() ? 0 : text.back();
        const bool longO = c == U'ウ' && oRow.find(before) != std::u32string::npos;
        const bool longE = c == U'イ' && eRow.find(before) != std::u32string::npos;
        text += longO || longE ? U'ー' : c;
    }
    return EncodeUtf8(text);
}

void writeDictionaryLine(std::ostream &out, const std::string &name, const std::string &reading)
{
    out << name << ',' << PlaceContextId << ',' << PlaceContextId << ',' << EntryCost
        << ",名詞,固有名詞,地域,一般,*,*," << name << ',' << reading << ',' << pronounced(reading)
        << ",fareboard\n";
}

void writeTownList(std::ostream &out, const std::map<std::string, City> &cities)
{
    out << "# The towns of Japan by city with their readings, made from the postal code list.\n"
           "# prefecture, city, reading, postal codes; then TAB town TAB reading.\n";
    for (const auto &[key, city] : cities) {
        out << city.prefecture << '\t' << city.name << '\t' << city.reading << '\t';
        bool first = true;
        for (const std::string &code : city.postalCodes) {
            out << (first ? "" : " ") << code;
            first = false;
        }
        out << '\n';
        for (const std::string &town : city.townOrder)
            out << '\t' << town << '\t' << mostCommon(city.towns.at(town)) << '\n';
    }
}

// The prefectures by name, and by name without 県, 府 or 都 (富山 トヤマ, which the system
// dictionary reads as a family name).
std::map<std::string, std::string> prefectureNames(const std::vector<PostalTown> &lines)
{
    std::map<std::string, std::string> names;
    for (const PostalTown &line : lines) {
        const std::string reading = katakana(line.prefectureKana);
        names[line.prefecture] = reading;
        for (const auto &[suffix, kana] :
             {std::pair<std::string, std::string> {"県", "ケン"}, {"府", "フ"}, {"都", "ト"}}) {
            if (endsWith(line.prefecture, suffix) && endsWith(reading, kana))
                names[line.prefecture.substr(0, line.prefecture.size() - suffix.size())]
                    = reading.substr(0, reading.size() - kana.size());
        }
    }
    return names;
}

void writeDictionary(std::ostream &out, const std::map<std::string, City> &cities,
                     const std::map<std::string, std::string> &prefectures)
{
    // Each city counts once for a reading of a name; a prefecture outweighs them.
    std::map<std::string, std::map<std::string, int>> readings;
    for (const auto &[name, reading] : prefectures)
        readings[name][reading] += 1000;
    for (const auto &[key, city] : cities) {
        ++readings[city.name][city.reading];
        // A city's name stands without 市 in its stops' names (前橋駅).
        if (endsWith(city.name, "市") && endsWith(city.reading, "シ") && city.name.size() > 6)
            ++readings[city.name.substr(0, city.name.size() - 3)]
                      [city.reading.substr(0, city.reading.size() - 3)];
        for (const auto &[town, counts] : city.towns)
            ++readings[town][mostCommon(counts)];
    }
    for (const auto &[name, counts] : readings) {
        // A one-character name would cut words apart.
        if (DecodeUtf8(name).size() < 2 || name.find(',') != std::string::npos)
            continue;
        const std::string reading = mostCommon(counts);
        writeDictionaryLine(out, name, reading);
        std::string small = name;
        for (size_t at = small.find("ケ"); at != std::string::npos; at = small.find("ケ", at))
            small.replace(at, 3, "ヶ");
        if (small != name && !readings.count(small))
            writeDictionaryLine(out, small, reading);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: towngen KEN_ALL.zip towns.txt towns.csv\n";
        return 2;
    }
    std::string cp932;
    if (!readZipEntry(argv[1], "KEN_ALL.CSV", cp932)) {
        std::cerr << argv[1] << ": KEN_ALL.CSV cannot be read\n";
        return 1;
    }
    const std::vector<PostalTown> lines = ParsePostalTowns(FromCp932(cp932));
    std::map<std::string, City> cities;
    for (const PostalTown &line : lines)
        addLine(cities, line);
    for (auto &[key, city] : cities) {
        if (city.reading.empty() && !city.wardReadings.empty())
            city.reading = sharedCityReading(city.wardReadings);
    }
    std::ofstream list(argv[2], std::ios::binary);
    writeTownList(list, cities);
    std::ofstream dictionary(argv[3], std::ios::binary);
    writeDictionary(dictionary, cities, prefectureNames(lines));
    if (!list || !dictionary) {
        std::cerr << "towngen: the output cannot be written\n";
        return 1;
    }
    return 0;
}
