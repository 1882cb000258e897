/*
 * Turns the town list text into cities with their towns, answers questions about them, and builds
 * readings for chosen cities. Parse does the reading and Load hands it a file's bytes. The queries
 * scan the parsed cities in file order, so where several fit equally the earlier one comes first.
 * Names given by people go through one matcher, names, both when Parse decides whose towns to keep
 * and when Find looks a city up. TownReadingsOf joins these steps and keeps its last result in
 * static variables behind a mutex.
 */
#include "TownList.h"

#include "sound/SharedData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>

namespace fb {

namespace {

bool startsWith(const std::string &text, const std::string &start)
{
    return text.compare(0, start.size(), start) == 0;
}

bool endsWith(const std::string &text, const std::string &end)
{
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // its ending.
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<std::string> splitTabs(const std::string &line)
{
    // A leading tab gives an empty first field, so a town line yields "", town, reading; Parse
    // counts on that when it takes fields 1 and 2.
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// Whether a name as a readings file or the command line writes it stands for the city.
bool names(std::string wanted, const TownCity &city)
{
    // Reduces the wanted name step by step: spaces go first, then the prefecture, then the county,
    // and the rest must equal the city's name. The prefecture has to go before the county, since
    // the county search cuts everything up to 郡.
    wanted.erase(std::remove(wanted.begin(), wanted.end(), ' '), wanted.end());
    if (startsWith(wanted, city.prefecture))
        wanted.erase(0, city.prefecture.size());
    // The county of a town or village (猿島郡境町), not the 郡 of a city's name (郡山市).
    const size_t county = wanted.find("郡");
    // 猿島郡境町 has 郡 at byte 6, so nine bytes go and 境町 is left. 郡山市 has it at 0 and stays whole.
    if (county != std::string::npos && county > 0
        && (endsWith(wanted, "町") || endsWith(wanted, "村")))
        wanted.erase(0, county + std::string("郡").size());
    if (wanted == city.name)
        return true;
    // A ward of a designated city.
    return endsWith(city.name, "市") && startsWith(wanted, city.name) && endsWith(wanted, "区");
}

// ヶ and ヵ as the list writes them, ケ.
std::string foldKe(std::string text)
{
    for (const char *small : {"ヶ", "ヵ"}) {
        // Both kana take three bytes in UTF-8, so the replacement keeps the length and the search
        // can go on from the same position.
        for (size_t at = text.find(small); at != std::string::npos; at = text.find(small, at))
            text.replace(at, 3, "ケ");
    }
    return text;
}

// The name of a city without 市, 町, 村 or 区 at its end, for finding it inside a stop name.
std::string cityStem(const std::string &name)
{
    for (const char *suffix : {"市", "町", "村", "区"}) {
        // The name must be longer than two characters of three bytes: 室蘭市 (9 bytes) gives 室蘭,
        // while 津市 (6 bytes) stays whole, as a single character would turn up inside far too many
        // stop names.
        if (endsWith(name, suffix) && name.size() > 2 * std::string(suffix).size())
            return name.substr(0, name.size() - std::string(suffix).size());
    }
    return name;
}

std::vector<size_t> characterStarts(const std::string &text)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character; any other byte starts one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    return starts;
}

} // namespace

// Reads line by line, with keep carrying the decision made at a city line over to the town lines
// below it. Towns that are not kept are dropped here, which spares their memory.
TownList TownList::Parse(const std::string &text, const std::vector<std::string> &keepTowns)
{
    TownList list;
    bool keep = false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = splitTabs(line);
        if (line[0] == '\t') {
            if (keep && fields.size() >= 3 && !list.m_cities.empty())
                list.m_cities.back().towns.push_back({fields[1], fields[2]});
            continue;
        }
        if (fields.size() < 3)
            continue;
        TownCity city {fields[0], fields[1], fields[2], {}, {}};
        std::istringstream codes(fields.size() > 3 ? fields[3] : std::string());
        for (std::string code; codes >> code;)
            city.postalCodes.push_back(code);
        // FindPostalCode searches these with a binary search, which needs them sorted.
        std::sort(city.postalCodes.begin(), city.postalCodes.end());
        // This must be decided before the city is moved into the list, because names reads its
        // prefecture and name.
        keep = keepTowns.empty()
            || std::any_of(keepTowns.begin(), keepTowns.end(),
                           [&](const std::string &wanted) { return names(wanted, city); });
        list.m_cities.push_back(std::move(city));
    }
    return list;
}

// On failure list is left as it was; on success its former cities are replaced, so pointers taken
// from it earlier no longer hold.
bool TownList::Load(const std::string &path, TownList &list, std::string &error,
                    const std::vector<std::string> &keepTowns)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (file)
        bytes << file.rdbuf();
    if (!file || file.bad()) {
        error = path + ": the town list cannot be read";
        return false;
    }
    list = Parse(bytes.str(), keepTowns);
    return true;
}

// The pointers lead into m_cities and hold while this list exists and is not assigned or loaded
// anew.
std::vector<const TownCity *> TownList::Find(const std::string &name) const
{
    std::vector<const TownCity *> found;
    for (const TownCity &city : m_cities) {
        if (names(name, city))
            found.push_back(&city);
    }
    return found;
}

const TownCity *TownList::FindPostalCode(const std::string &code) const
{
    // Keeps the digits and drops everything else, so 050-0071 becomes 0500071. The walk goes byte
    // by byte: a full-width digit is recognised at its first byte, and its other two bytes match
    // neither test.
    std::string digits;
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] >= '0' && code[i] <= '9')
            digits += code[i];
        // Full-width digits: EF BC 90..99.
        if (code.compare(i, 2, "\xEF\xBC") == 0 && i + 2 < code.size()
            && static_cast<unsigned char>(code[i + 2]) >= 0x90
            && static_cast<unsigned char>(code[i + 2]) <= 0x99)
            digits += static_cast<char>('0' + (static_cast<unsigned char>(code[i + 2]) - 0x90));
    }
    if (digits.size() != 7)
        return nullptr;
    for (const TownCity &city : m_cities) {
        if (std::binary_search(city.postalCodes.begin(), city.postalCodes.end(), digits))
            return &city;
    }
    return nullptr;
}

// Scores each city by the stop names that contain its towns or its own name. Each stop name adds
// at most one weight to a city, that of its strongest match, so a long name with several matches
// does not count repeatedly.
const TownCity *TownList::Guess(const std::vector<std::string> &stopNames) const
{
    // Which cities have a town (or their own name) of each written form.
    std::unordered_map<std::string, std::vector<size_t>> owners;
    std::unordered_map<std::string, std::vector<size_t>> stems;
    for (size_t c = 0; c < m_cities.size(); ++c) {
        const auto own = [&](const std::string &written) {
            std::vector<size_t> &holders = owners[foldKe(written)];
            // Cities are visited in rising order, so looking at the last holder is enough to keep
            // a city from being entered twice under one form.
            if (holders.empty() || holders.back() != c)
                holders.push_back(c);
        };
        for (const SpokenReading &town : m_cities[c].towns) {
            own(town.written);
            // A stop is often named without the town's 町 (花田 of 花田町).
            const std::string stem = cityStem(town.written);
            // Stems of one character are left out; the prefix search below starts at two
            // characters.
            if (stem != town.written && characterStarts(stem).size() >= 2)
                own(stem);
        }
        stems[cityStem(m_cities[c].name)].push_back(c);
    }
    const double cities = static_cast<double>(m_cities.size());
    const auto weight = [&](const std::vector<size_t> &holders) {
        // The fewer the holders, the higher the weight: with 3 cities, a town found in one weighs
        // log 4, about 1.39, and one found in all three log 2, about 0.69.
        return std::log(1.0 + cities / static_cast<double>(holders.size()));
    };
    std::vector<double> score(m_cities.size(), 0.0);
    std::vector<int> support(m_cities.size(), 0); // the names that point to each city
    // The set makes a stop name that is listed several times, as on a return trip, count once.
    for (const std::string &written : std::set<std::string>(stopNames.begin(), stopNames.end())) {
        const std::string name = foldKe(written);
        const std::vector<size_t> starts = characterStarts(name);
        std::unordered_map<size_t, double> best; // city → the weight of its best evidence
        const auto note = [&](const std::vector<size_t> &holders, double factor) {
            for (size_t c : holders)
                best[c] = std::max(best[c], factor * weight(holders));
        };
        // Town names start a stop name (母恋北町三丁目); a city's name may stand anywhere in
        // it (JR室蘭駅).
        for (size_t end = 2; end <= starts.size(); ++end) {
            // end counts characters; this turns it into a byte offset, with the end of the name
            // standing in after the last character.
            const size_t bytes = end < starts.size() ? starts[end] : name.size();
            if (const auto it = owners.find(name.substr(0, bytes)); it != owners.end())
                note(it->second, 1.0);
        }
        // Tries every run of two or more characters. Writing the bound as from + 2 avoids a
        // subtraction that would wrap for a name shorter than two characters.
        for (size_t from = 0; from + 2 <= starts.size(); ++from) {
            for (size_t end = from + 2; end <= starts.size(); ++end) {
                const size_t to = end < starts.size() ? starts[end] : name.size();
                const auto it = stems.find(name.substr(starts[from], to - starts[from]));
                if (it != stems.end())
                    note(it->second, 2.0);
            }
        }
        for (const auto &[c, w] : best) {
            score[c] += w;
            ++support[c];
        }
    }
    // One name alone is no evidence: most town names are found in several cities.
    const auto top = std::max_element(score.begin(), score.end());
    // With no cities, top is the end iterator, and testing that first keeps it from being
    // dereferenced. On a tie the earlier city wins; when the top city lacks support, no other is
    // tried.
    if (top == score.end() || *top <= 0.0 || support[top - score.begin()] < 2)
        return nullptr;
    return &m_cities[top - score.begin()];
}

std::string TownList::Label(const TownCity &city) const
{
    // The count includes the city itself, so more than one means a namesake. The longer form can
    // be read back by Find, which strips the prefecture.
    const size_t sameName = std::count_if(m_cities.begin(), m_cities.end(),
                                          [&](const TownCity &c) { return c.name == city.name; });
    return sameName > 1 ? city.prefecture + city.name : city.name;
}

std::string FindTownsFile()
{
    return FindSharedData("towns.txt");
}

namespace {

// A town's readings under both ways of writing ケ (the list writes 旭ケ丘, stop names mostly
// 旭ヶ丘), unless a town before took the name.
void addTown(const SpokenReading &town, std::set<std::string> &taken,
             std::vector<SpokenReading> &out)
{
    std::string small = town.written;
    for (size_t at = small.find("ケ"); at != std::string::npos; at = small.find("ケ", at))
        small.replace(at, 3, "ヶ");
    // Without a ケ both spellings are equal, and the second insert fails, so the town is added
    // once.
    for (const std::string &written : {town.written, small}) {
        if (taken.insert(written).second)
            out.push_back({written, town.reading, true});
    }
}

} // namespace

// The lock is held until the result has been copied out, so another thread cannot change the
// cached lists meanwhile.
std::vector<SpokenReading> TownReadingsOf(const std::vector<std::string> &cities,
                                          std::vector<std::string> *unknown)
{
    static std::mutex mutex;
    static std::vector<std::string> lastCities;
    static std::vector<SpokenReading> lastReadings;
    static std::vector<std::string> lastUnknown;
    std::lock_guard<std::mutex> lock(mutex);
    // The comparison includes the order of the names, because the order decides which city's
    // reading wins for a shared town name.
    if (cities != lastCities) {
        lastCities = cities;
        lastReadings.clear();
        lastUnknown.clear();
        TownList list;
        std::string error;
        // The names double as the towns to keep. An empty list would mean all towns to Parse, so
        // it is kept from loading anything.
        const bool loaded = !cities.empty() && TownList::Load(FindTownsFile(), list, error, cities);
        std::set<std::string> taken;
        for (const std::string &name : cities) {
            const std::vector<const TownCity *> found
                = loaded ? list.Find(name) : std::vector<const TownCity *>();
            if (found.empty())
                lastUnknown.push_back(name);
            // A city's own name goes in before its towns and thus wins over a town written the
            // same way.
            for (const TownCity *city : found) {
                // The city's own name too, with and without 市 (豊田 トヨタ of 豊田市).
                addTown({city->name, city->reading}, taken, lastReadings);
                // 市 and シ are three bytes each, which is what the cuts below remove; the size test
                // keeps a bare 市 from giving an empty name.
                if (endsWith(city->name, "市") && endsWith(city->reading, "シ")
                    && city->name.size() > 3)
                    addTown({city->name.substr(0, city->name.size() - 3),
                             city->reading.substr(0, city->reading.size() - 3)},
                            taken, lastReadings);
                for (const SpokenReading &town : city->towns)
                    addTown(town, taken, lastReadings);
            }
        }
    }
    if (unknown)
        *unknown = lastUnknown;
    return lastReadings;
}

} // namespace fb
