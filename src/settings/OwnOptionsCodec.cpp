/*
 * Translates between the bytes of the options file and an OwnOptions, with one table of fields
 * driving both directions. Decoding passes each key line from QtIniLines to the field with the
 * same section and key, which checks the text and stores it; a refused value becomes a note and
 * leaves the field untouched. A key without a field goes to Unknown with its raw text, and
 * encoding writes it back after the known keys of its section.
 */
#include "OwnOptionsCodec.h"

#include "settings/QtIniText.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <variant>

namespace fb {

namespace {

using Member = std::variant<std::string OwnOptions::*, double OwnOptions::*, int OwnOptions::*>;

// A known key and the OwnOptions member it fills. The alternative held in Value decides how the
// text is parsed, and so whether Choices or Low and High apply.
struct Field
{
    const char *Section;
    const char *Key;
    Member Value;
    double Low = 0; // numbers: the range taken
    double High = 0;
    std::vector<std::string> Choices {}; // texts: the values taken; none: any text
};

// One line per key, in the order they are written.
const std::vector<Field> &fields()
{
    // Built on the first call and kept for the rest of the run, so the pointers that findField
    // returns stay valid. Reading and writing both walk this table, so a new row serves both.
    static const std::vector<Field> table {
        {"speech", "engine", &OwnOptions::SpeechEngine, 0, 0, {"", "openjtalk", "espeak"}},
        {"speech", "voice", &OwnOptions::VoiceFile},
        {"speech", "speed", &OwnOptions::SpeechSpeed, 0.5, 2},
        {"speech", "pitch", &OwnOptions::SpeechPitch, -12, 12},
        {"speech", "volume", &OwnOptions::SpeechVolume, 0, 200},
        {"board", "look", &OwnOptions::BoardLook, 0, 0, {"lcd", "led"}},
    };
    return table;
}

// Null means the key is unknown here, which takeEntry treats as something to keep and not as an
// error. The comparison is case-sensitive.
const Field *findField(const std::string &section, const std::string &key)
{
    for (const Field &field : fields())
        if (section == field.Section && key == field.Key)
            return &field;
    return nullptr;
}

// to_chars gives the shortest text that reads back to the same double and ignores the locale, so
// 0.5 is "0.5" and 2.0 is "2", with a point on every system.
std::string numberText(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

template<class Number> std::optional<Number> numberOf(const std::string &text)
{
    Number value {};
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "1.5x" stops before the end and is refused, and so is
    // "100.5" for an int, which stops at the point. A value too large for the type is reported in
    // ec.
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

// Lists the choices for a message. An empty choice is skipped because it would show as a gap
// before a comma.
std::string choicesText(const std::vector<std::string> &choices)
{
    std::string text;
    for (const std::string &choice : choices) {
        if (choice.empty())
            continue;
        text += (text.empty() ? "" : ", ") + choice;
    }
    return text;
}

// Stores the value in the field; the reason it was refused otherwise.
std::optional<std::string> store(const Field &field, const std::string &text, OwnOptions &options)
{
    if (auto member = std::get_if<std::string OwnOptions::*>(&field.Value)) {
        // The default comes from a fresh OwnOptions, so the message follows the initial value in
        // the struct without a second copy of it here.
        const std::string fallback = OwnOptions().*(*member);
        if (!field.Choices.empty()
            && std::find(field.Choices.begin(), field.Choices.end(), text) == field.Choices.end())
            return "\"" + text + "\" is not one of " + choicesText(field.Choices) + "; "
                + (fallback.empty() ? "the default choice" : fallback) + " is used";
        options.*(*member) = text;
        return std::nullopt;
    }
    const std::string range = numberText(field.Low) + " to " + numberText(field.High);
    if (auto member = std::get_if<double OwnOptions::*>(&field.Value)) {
        const std::optional<double> value = numberOf<double>(text);
        // Written as a negated "inside the range" because from_chars also accepts "nan". Each
        // comparison with NaN is false, so a test for below Low or above High would let it
        // through.
        if (!value || !(*value >= field.Low && *value <= field.High))
            return "\"" + text + "\" is not a number from " + range + "; "
                + numberText(OwnOptions().*(*member)) + " is used";
        options.*(*member) = *value;
        return std::nullopt;
    }
    auto member = std::get<int OwnOptions::*>(field.Value);
    const std::optional<int> value = numberOf<int>(text);
    if (!value || *value < field.Low || *value > field.High)
        return "\"" + text + "\" is not a whole number from " + range + "; "
            + std::to_string(OwnOptions().*member) + " is used";
    options.*member = *value;
    return std::nullopt;
}

// The reverse of store: the plain text of the field, which EncodeOwnOptions still has to escape.
std::string textOf(const Field &field, const OwnOptions &options)
{
    if (auto member = std::get_if<std::string OwnOptions::*>(&field.Value))
        return options.*(*member);
    if (auto member = std::get_if<double OwnOptions::*>(&field.Value))
        return numberText(options.*(*member));
    return std::to_string(options.*std::get<int OwnOptions::*>(field.Value));
}

void keepUnknown(OwnOptionsEntry entry, OwnOptions &options)
{
    for (OwnOptionsEntry &kept : options.Unknown) {
        // A key given twice: the later one counts, as for QSettings.
        if (kept.Section == entry.Section && kept.Key == entry.Key) {
            // Replaced in place, so the key keeps the position of its first appearance when it is
            // written again.
            kept.Value = std::move(entry.Value);
            return;
        }
    }
    options.Unknown.push_back(std::move(entry));
}

void takeEntry(const QtIniLine &line, OwnOptionsDecodeResult &result)
{
    const Field *field = findField(line.Section, line.Key);
    // Decided before the value is unescaped, so a list or typed value under an unknown key is kept
    // whole and not reported.
    if (!field) {
        keepUnknown({line.Section, line.Key, line.RawValue}, result.Options);
        return;
    }
    const std::string name = line.Section + "/" + line.Key;
    const std::optional<std::string> text = QtIniUnescape(line.RawValue);
    if (!text) {
        result.Notes.push_back(
            {line.Number, name + ": a list or a typed value is not a single text; ignored"});
        return;
    }
    if (const auto refused = store(*field, *text, result.Options))
        result.Notes.push_back({line.Number, name + ": " + *refused});
}

} // namespace

OwnOptionsDecodeResult DecodeOwnOptions(const std::string &bytes)
{
    OwnOptionsDecodeResult result;
    for (const QtIniLine &line : QtIniLines(bytes)) {
        if (!line.Problem.empty())
            result.Notes.push_back({line.Number, line.Problem});
        else
            takeEntry(line, result);
    }
    return result;
}

std::string EncodeOwnOptions(const OwnOptions &options)
{
    // Known sections come first in table order, then those found only in Unknown. With unknown
    // keys in "board" and "extra" the order is speech, board, extra, and "board" still gets a
    // single header.
    std::vector<std::string> sections;
    auto addSection = [&sections](const std::string &name) {
        if (std::find(sections.begin(), sections.end(), name) == sections.end())
            sections.push_back(name);
    };
    for (const Field &field : fields())
        addSection(field.Section);
    for (const OwnOptionsEntry &entry : options.Unknown)
        addSection(entry.Section);

    std::string out;
    for (const std::string &section : sections) {
        out += (out.empty() ? "[" : "\n[") + section + "]\n";
        for (const Field &field : fields())
            if (section == field.Section)
                out += std::string(field.Key) + "=" + QtIniEscape(textOf(field, options)) + "\n";
        // The raw value goes out as it is; escaping it again would double its backslashes and
        // quotes on every run.
        for (const OwnOptionsEntry &entry : options.Unknown)
            if (section == entry.Section)
                out += entry.Key + "=" + entry.Value + "\n";
    }
    return out;
}

// Only the last extension is replaced: "a/my.set.in4" gives "a/my.set.options.ini".
std::string OwnOptionsPath(const std::string &settingsPath)
{
    return std::filesystem::path(settingsPath).replace_extension(".options.ini").string();
}

} // namespace fb
