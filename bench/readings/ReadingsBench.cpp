// How many real stop names the speech reads as their operators read them, with no readings
// file: 12,283 names from the published GTFS-JP feeds of 80 operators (stop-names-dev.csv:
// name, the operator's kana, the operator). Compared as KanaCompare.h says. Measured twice:
// with no city, and with each operator's city guessed from its own stop names as
// `fbtool gtfs build` guesses it for a feed without a postal code. The misses are counted by
// class; FB_READINGS_MISSES=FILE writes them out (name, operator's kana, ours, operator).
#include "KanaCompare.h"

#include "sound/CsvLine.h"
#include "sound/JapaneseReader.h"
#include "sound/ReadingMatcher.h"
#include "sound/TownList.h"
#include "support/BenchReport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace fb;

// One row of the list. The kana is the operator's own reading, which measure takes as the right
// answer.
struct StopName
{
    std::string name;
    std::string kana;
    std::string operatorName;
};

// Reads the whole file into one string first, because the lines are views into it; the fields are
// copied, so the result outlives that text. Empty lines, lines starting with #, lines that do not
// split as CSV and lines of fewer than three fields are left out silently and do not count in the
// total.
std::vector<StopName> stopNames()
{
    std::ifstream file(FB_STOP_NAMES, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    std::vector<StopName> names;
    std::vector<std::string> fields;
    for (std::string_view line : TextLines(text)) {
        std::string error;
        if (line.empty() || line[0] == '#' || !SplitCsvLine(line, fields, error)
            || fields.size() < 3)
            continue;
        names.push_back({fields[0], fields[1], fields[2]});
    }
    return names;
}

bool contains(const std::string &text, std::initializer_list<const char *> parts)
{
    for (const char *part : parts) {
        if (text.find(part) != std::string::npos)
            return true;
    }
    return false;
}

// Replaces each kana found in voiced by the one at the same index in plain, so the two strings
// must keep the same length and order. Half-voiced kana fold too: バシ, パシ and ハシ all become ハシ.
std::u32string withoutVoicing(std::u32string text)
{
    static const std::u32string voiced = U"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";
    static const std::u32string plain = U"カキクケコサシスセソタチツテトハヒフヘホハヒフヘホ";
    for (char32_t &c : text) {
        if (const size_t at = voiced.find(c); at != std::u32string::npos)
            c = plain[at];
    }
    return text;
}

// The search goes on behind the inserted text, so a replacement that contains from is not replaced
// again. from must not be empty, or the loop would not end.
std::u32string replaced(std::u32string text, const std::u32string &from, const std::u32string &to)
{
    for (size_t at = text.find(from); at != std::u32string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The kind of a miss, by what differs.
std::string missClass(const StopName &stop, const std::u32string &want, const std::u32string &got)
{
    // The first class that fits wins, so the order of the tests decides where a miss with several
    // causes counts: a bracketed name read with the wrong voicing is a bracket miss.
    if (contains(stop.name, {"(", ")", "（", "）", "[", "［", "【", "〔", "「"}))
        return "bracket";
    if (withoutVoicing(want) == withoutVoicing(got))
        return "voicing";
    // ComparableKana has already turned チョウ into チヨオ, so that is the spelling to look for. ホンチヨオ
    // and ホンマチ both become ホンマチ here, and the miss counts as machi_cho.
    if (replaced(want, U"チヨオ", U"マチ") == replaced(got, U"チヨオ", U"マチ"))
        return "machi_cho";
    if (contains(stop.name, {"上", "下"}))
        return "kami_shimo";
    if (contains(stop.name, {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                             "０", "１", "２", "３", "４", "５", "６", "７", "８", "９"}))
        return "numbers";
    return "other";
}

// The strings missClass returns. measure makes its counters from this list, so a class left out
// here would vanish from the results.
const char *const Classes[] = {"bracket", "voicing", "machi_cho", "kami_shimo", "numbers", "other"};

void measure(benchmark::State &state, bool withCity)
{
    const std::vector<StopName> names = stopNames();
    std::string error;
    auto reader = JapaneseReader::create(error, FindUserDictionary());
    if (!reader) {
        state.SkipWithError(error.c_str());
        return;
    }
    TownList towns;
    if (withCity && !TownList::Load(FindTownsFile(), towns, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::map<std::string, std::vector<std::string>> byOperator;
    for (const StopName &stop : names)
        byOperator[stop.operatorName].push_back(stop.name);
    std::ofstream misses;
    // An empty variable counts as unset. The run with a city gets its own suffix, or it would
    // overwrite the file of the run without one.
    if (const char *path = std::getenv("FB_READINGS_MISSES"); path && *path)
        misses.open(std::string(path) + (withCity ? ".city" : ""));
    std::map<std::string, int> missed;
    int right = 0;
    for (auto _ : state) {
        right = 0;
        missed.clear();
        std::string current;
        for (const StopName &stop : names) {
            // A new guess is made where the operator changes, so rows grouped by operator cost one
            // guess per group. When no city is found the readings are set to an empty list, or
            // those of the previous operator would stay in force.
            if (withCity && stop.operatorName != current) {
                current = stop.operatorName;
                const TownCity *city = towns.Guess(byOperator[current]);
                reader->SetReadings(city ? TownReadingsOf({towns.Label(*city)})
                                         : std::vector<SpokenReading>());
            }
            const std::string ours = reader->Read(stop.name);
            const std::u32string want = bench::ComparableKana(SpokenFormOf(stop.kana));
            const std::u32string got = bench::ComparableKana(ours);
            if (want == got) {
                ++right;
                continue;
            }
            ++missed[missClass(stop, want, got)];
            if (misses.is_open())
                misses << stop.name << '\t' << stop.kana << '\t' << ours << '\t'
                       << stop.operatorName << '\n';
        }
    }
    // The percentages share one base, all the names, so accuracy and the miss counters add up to
    // 100. A class without misses is looked up as 0 and still gets its counter.
    const double total = static_cast<double>(names.size());
    state.counters["names"] = total;
    state.counters["accuracy"] = 100.0 * right / total;
    for (const char *kind : Classes)
        state.counters[std::string("miss_") + kind] = 100.0 * missed[kind] / total;
}

void BM_ReadingsWithoutFile(benchmark::State &state)
{
    measure(state, false);
}
BENCHMARK(BM_ReadingsWithoutFile)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ReadingsWithGuessedCity(benchmark::State &state)
{
    measure(state, true);
}
BENCHMARK(BM_ReadingsWithGuessedCity)->Iterations(1)->Unit(benchmark::kSecond);

const fb::bench::HeadlineRegistration headlines {{
    {"BM_ReadingsWithoutFile", "stop names read as operators read them, no readings file", "≥ 80 %",
     "accuracy", "%"},
    {"BM_ReadingsWithGuessedCity", "the same, with each operator's city guessed", "≥ 80 %",
     "accuracy", "%"},
}};

} // namespace
