// Any text the tape may hold, read by the Japanese reader as the speech reads it: the reading
// handed to a voice holds nothing but katakana, ー and pauses, and the pieces for a voice that
// reads text hold every character of the text that a dictionary read.
#include "base/Utf8.h"
#include "sound/JapaneseReader.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

bool onlyKanaAndPauses(const std::string &reading)
{
    for (char32_t c : fb::DecodeUtf8(reading)) {
        if (!((c >= 0x30A1 && c <= 0x30F4) || c == U'ー' || c == U'、' || c == U'。'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::unique_ptr<fb::JapaneseReader> reader = [] {
        std::string error;
        auto made = fb::JapaneseReader::create(error, fb::FindUserDictionary());
        if (!made)
            std::abort();
        made->SetReadings({{"母恋", "ぼこい"}, {"市役所前（熊本）", "しやくしょまえ（くまもと）"}});
        return made;
    }();
    // The tape's lines are short; a long one only takes long.
    const std::string text(reinterpret_cast<const char *>(data), std::min<size_t>(size, 4096));
    if (!onlyKanaAndPauses(reader->Read(text)))
        std::abort();
    for (const fb::ReadingPiece &piece : reader->ReadPieces(text)) {
        if (piece.given && !onlyKanaAndPauses(piece.text))
            std::abort();
    }
    return 0;
}
