// The options file of our own as the start-up reads it and the next quit writes it: what was
// read must come back the same from the file written.
#include "settings/OwnOptionsCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fb;
    const OwnOptionsDecodeResult first
        = DecodeOwnOptions(std::string(reinterpret_cast<const char *>(data), size));
    const std::string saved = EncodeOwnOptions(first.Options);
    const OwnOptionsDecodeResult again = DecodeOwnOptions(saved);
    const OwnOptions &a = first.Options;
    const OwnOptions &b = again.Options;
    if (!again.Notes.empty() || EncodeOwnOptions(b) != saved || a.SpeechEngine != b.SpeechEngine
        || a.VoiceFile != b.VoiceFile || a.SpeechSpeed != b.SpeechSpeed
        || a.SpeechPitch != b.SpeechPitch || a.SpeechVolume != b.SpeechVolume
        || a.BoardLook != b.BoardLook || a.Unknown.size() != b.Unknown.size())
        std::abort();
    return 0;
}
