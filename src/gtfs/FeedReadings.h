#pragma once

#include <map>
#include <string>
#include <vector>

namespace fb {

class Feed;
struct TripStop;

// The kana readings (language ja-Hrkt) that translations.txt gives for stop names, in both
// forms feeds use: trans_id,lang,translation (trans_id is the name itself) and
// table_name,field_name,language,translation,record_id,record_sub_id,field_value.
struct FeedReadings
{
    std::map<std::string, std::string> byName; // stop name → reading as the feed writes it
    std::vector<std::string> skipped; // notes on readings that are no kana, saying what to do

    // The readings of the given stops' names; a feed without translations.txt has none.
    static FeedReadings Load(Feed &feed, const std::vector<TripStop> &stops);
};

} // namespace fb
