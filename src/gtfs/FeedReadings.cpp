/*
 * Collects kana readings for the names of a trip's stops. Load picks one of two row readers by the
 * header, and both hand name and raw reading to the same callback, which files the pair under
 * byName or turns it into a note in skipped. The readers advance the table that the callback asks
 * for its position, so a note carries the place of the row being read.
 */
#include "FeedReadings.h"

#include "base/Text.h"
#include "gtfs/FeedTable.h"
#include "gtfs/FeedTrip.h"
#include "gtfs/GtfsError.h"
#include "sound/ReadingsFile.h"

#include <functional>
#include <set>
#include <unordered_map>

namespace fb {

namespace {

// Compares ASCII letters without regard to case, since feeds spell the code differently: "ja-Hrkt"
// and "JA-HRKT" both match, while plain "ja" fails on its length.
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

// A reading without the line breaks and tabs some feeds leave in a quoted field.
std::string withoutBreaks(std::string text)
{
    for (char &c : text) {
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    }
    return Trim(text);
}

using Take = std::function<void(const std::string &name, const std::string &reading)>;

// trans_id,lang,translation: trans_id is the name itself.
void readByName(FeedTable &table, const std::set<std::string> &names, const Take &take)
{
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
}

// table_name,field_name,language,translation,record_id,record_sub_id,field_value: a row names
// its stop by record_id or, for every stop of that name, by field_value.
void readByRecord(FeedTable &table, const std::vector<TripStop> &stops, const Take &take)
{
    // Two lookups for the two ways a row can name its stop: names answers field_value, nameOfStop
    // turns a record_id into the name. A stop the trip calls at twice just fills the same entries
    // again.
    std::set<std::string> names;
    std::unordered_map<std::string, std::string> nameOfStop;
    for (const TripStop &stop : stops) {
        names.insert(stop.name);
        nameOfStop[stop.stopId] = stop.name;
    }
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
        const std::string record = table.Text(recordId);
        // A filled record_id decides alone: when it names a stop outside the trip the row is
        // dropped, without falling back to field_value.
        if (!record.empty()) {
            const auto it = nameOfStop.find(record);
            if (it != nameOfStop.end())
                take(it->second, table.Text(translation));
            continue;
        }
        const std::string name = table.Text(fieldValue);
        if (names.count(name))
            take(name, table.Text(translation));
    }
}

} // namespace

FeedReadings FeedReadings::Load(Feed &feed, const std::vector<TripStop> &stops)
{
    FeedReadings readings;
    FeedTable table(feed, "translations.txt", true);
    if (!table.Present())
        return readings;
    const auto take = [&](const std::string &name, const std::string &reading) {
        const std::string kana = withoutBreaks(reading);
        // A later kana reading of the same name replaces the earlier one. A reading that is no
        // kana leaves byName untouched, so a good reading from another row survives it.
        if (IsKanaReading(kana))
            readings.byName[name] = kana;
        else
            readings.skipped.push_back(table.Where() + "the reading \"" + kana + "\" of the stop "
                                       + name + " is no kana, so the speech reads the name by its "
                                       + "dictionary; a line \"" + name
                                       + ",<its reading in kana>\" in readings.csv fixes it");
    };
    // trans_id is looked for first, so a header holding both columns is read by name. A header
    // with neither raises an error instead of passing for a feed without readings.
    if (table.Optional("trans_id") >= 0) {
        std::set<std::string> names;
        for (const TripStop &stop : stops)
            names.insert(stop.name);
        readByName(table, names, take);
    } else if (table.Optional("table_name") >= 0) {
        readByRecord(table, stops, take);
    } else {
        throw GtfsError("translations.txt: the header has neither trans_id nor table_name");
    }
    return readings;
}

} // namespace fb
