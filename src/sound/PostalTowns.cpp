/*
 * Turns the text of the postal code list into one PostalTown for each entry, reading it line by
 * line. Each line is split into fields, and the town's name and kana are cut at their opening
 * bracket. One flag, carried from line to line, joins entries whose bracket closes later.
 */
#include "PostalTowns.h"

#include "sound/CsvLine.h"

namespace fb {

namespace {

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The name without its bracketed part; "" for the lines that stand for the rest of a city.
std::string townName(const std::string &written, const char *bracket)
{
    // Without a bracket find gives npos, and substr then keeps the whole name.
    const std::string name = written.substr(0, written.find(bracket));
    if (name == "以下に掲載がない場合" || endsWith(name, "の次に番地がくる場合")
        || endsWith(name, "一円"))
        return {};
    return name;
}

} // namespace

std::vector<PostalTown> ParsePostalTowns(const std::string &utf8)
{
    std::vector<PostalTown> towns;
    bool continued = false; // inside a bracketed part begun on an earlier line
    std::vector<std::string> fields;
    for (std::string_view line : TextLines(utf8)) {
        std::string error;
        if (!SplitCsvLine(line, fields, error) || fields.size() < 9)
            continue;
        const std::string &town = fields[8];
        const bool opens = town.find("（") != std::string::npos;
        const bool closes = town.find("）") != std::string::npos;
        // The line that opened the bracket has already given the town; those up to the closing one
        // add nothing.
        if (continued) {
            continued = !closes;
            continue;
        }
        continued = opens && !closes;
        PostalTown entry;
        entry.postalCode = fields[2];
        entry.prefectureKana = fields[3];
        entry.cityKana = fields[4];
        entry.prefecture = fields[6];
        entry.city = fields[7];
        entry.town = townName(town, "（");
        // The kana follows the written name in being empty, and its brackets are half-width.
        entry.townKana = entry.town.empty() ? std::string() : townName(fields[5], "(");
        towns.push_back(std::move(entry));
    }
    return towns;
}

} // namespace fb
