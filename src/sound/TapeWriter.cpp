/*
 * Writes records as Shift-JIS tape lines, with the text in quotes and CR LF at the end. Each text
 * is checked and converted before any of its line is added, so on an error bytes holds the
 * complete lines before the failed one.
 */
#include "TapeWriter.h"

#include "base/ShiftJis.h"

namespace fb {

std::string FirstCharacterNotInCp932(const std::string &utf8)
{
    std::string all;
    if (ToCp932(utf8, all))
        return {};
    std::string ignored;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the length of a UTF-8 character: 0xE3 gives 3 bytes.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = utf8.substr(i, length);
        if (!ToCp932(character, ignored))
            return character;
        i += length;
    }
    // The whole text failed although each piece converts alone, so all of it is named.
    return utf8;
}

std::optional<TapeWriteError> EncodeTapeFile(const std::vector<TapeRecord> &records,
                                             std::string &bytes)
{
    bytes.clear();
    for (size_t i = 0; i < records.size(); ++i) {
        const TapeRecord &record = records[i];
        const int line = static_cast<int>(i) + 1;
        // A break would split the record in two when read back.
        if (record.Text.find_first_of("\r\n") != std::string::npos)
            return TapeWriteError {line, "the text holds a line break"};
        std::string text;
        if (!ToCp932(record.Text, text))
            return TapeWriteError {line,
                                   "the text holds \"" + FirstCharacterNotInCp932(record.Text)
                                       + "\", which Shift-JIS cannot hold"};
        bytes += '"';
        // Doubles quotes, so say "hi" is written as "say ""hi""".
        for (char c : text) {
            if (c == '"')
                bytes += '"';
            bytes += c;
        }
        bytes += "\"," + std::to_string(record.StepFlag) + "," + std::to_string(record.SoundFlag)
            + "\r\n";
    }
    return std::nullopt;
}

} // namespace fb
