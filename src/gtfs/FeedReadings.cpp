/*
 * Collects the kana readings of a trip's stop names from translations.txt. The stops first become
 * two lookups, names and nameOfStop, and the header then decides which of two layouts is read.
 * Both loops keep only rows in the kana language whose stop is on the trip and hand them to take,
 * which stores the reading or notes why it was left out.
 */
#include "FeedReadings.h"

#include "base/Text.h"
#include "gtfs/FeedTable.h"
#include "gtfs/FeedTrip.h"
#include "gtfs/GtfsError.h"
#include "sound/ReadingsFile.h"

#include <set>
#include <unordered_map>

namespace fb {

namespace {

// ASCII letters are folded to lower case, so ja-Hrkt and JA-HRKT both match; the length test keeps
// wanted[i] in range.
bool isKanaLanguage(std::string_view code)
{
    const std::string_view wanted = "ja-hrkt";
    if (code.size() != wanted.size())
        return false;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i] >= 'A' && code[i] <= 'Z' ? static_cast<char>(code[i] + 32) : code[i];
        if (c != wanted[i])
            return false;
    }
    return true;
}

} // namespace

FeedReadings FeedReadings::Load(Feed &feed, const std::vector<TripStop> &stops)
{
    FeedReadings readings;
    FeedTable table(feed, "translations.txt", true);
    if (!table.Present())
        return readings;
    std::set<std::string> names;
    std::unordered_map<std::string, std::string> nameOfStop;
    for (const TripStop &stop : stops) {
        names.insert(stop.name);
        nameOfStop[stop.stopId] = stop.name;
    }
    // A later row for the same name replaces the earlier reading. The trimmed text is tested and
    // stored, while the note quotes the reading untrimmed.
    const auto take = [&](const std::string &name, const std::string &reading) {
        const std::string kana = Trim(reading);
        if (IsKanaReading(kana))
            readings.byName[name] = kana;
        else
            readings.skipped.push_back(table.Where() + "the reading \"" + reading + "\" of " + name
                                       + " is no kana; it is left out");
    };

    // trans_id decides the layout and wins even when table_name is there as well.
    if (table.Optional("trans_id") >= 0) {
        const int id = table.Require("trans_id");
        const int lang = table.Require("lang");
        const int translation = table.Require("translation");
        while (table.Next()) {
            if (!isKanaLanguage(table.Field(lang)))
                continue;
            const std::string name = table.Text(id);
            if (names.count(name))
                take(name, table.Text(translation));
        }
        return readings;
    }

    if (table.Optional("table_name") < 0)
        throw GtfsError("translations.txt: the header has neither trans_id nor table_name");
    const int tableName = table.Require("table_name");
    const int fieldName = table.Require("field_name");
    const int language = table.Require("language");
    const int translation = table.Require("translation");
    const int recordId = table.Optional("record_id");
    const int fieldValue = table.Optional("field_value");
    while (table.Next()) {
        if (table.Field(tableName) != "stops" || table.Field(fieldName) != "stop_name"
            || !isKanaLanguage(table.Field(language)))
            continue;
        // A row names its stop by record_id or, for every stop of that name, by field_value.
        const std::string record = table.Text(recordId);
        if (!record.empty()) {
            // A filled record_id settles the row: an id outside the trip drops it without trying
            // field_value.
            const auto it = nameOfStop.find(record);
            if (it != nameOfStop.end())
                take(it->second, table.Text(translation));
            continue;
        }
        const std::string name = table.Text(fieldValue);
        if (names.count(name))
            take(name, table.Text(translation));
    }
    return readings;
}

} // namespace fb
