// fbtool say: speaks a text with the announcement voice into a WAV file.
#include "Command.h"
#include "CommandParser.h"

#include "platform/ReplacementFile.h"
#include "settings/OwnOptionsFile.h"
#include "sound/EspeakVoice.h"
#include "sound/JapaneseReader.h"
#include "sound/PcmWavFile.h"
#include "sound/ReadingsFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The options' speed and volume on the voice's own scales.
fb::VoiceSettings voiceOf(const fb::OwnOptions &options)
{
    fb::VoiceSettings voice;
    voice.rate
        = std::clamp(static_cast<int>(std::lround(voice.rate * options.SpeechSpeed)), 80, 450);
    voice.volume = options.SpeechVolume;
    return voice;
}

// Through the file writer: a file cut short by a failure never takes the name, and a device
// such as /dev/null is written into.
bool writeWav(const std::string &path, const fb::PcmBuffer &pcm)
{
    try {
        fb::ReplacementFile file(path);
        std::string error;
        if (!fb::WritePcmWav(file.Path(), pcm, error)) {
            std::cerr << path << ": " << error << "\n";
            return false;
        }
        file.Commit();
        return true;
    } catch (const fb::FileWriteError &e) {
        std::cerr << "fbtool say: " << e.CannotWriteText() << "\n";
        return false;
    }
}

int run(const std::vector<std::string> &given)
{
    fb::tool::CommandParser parser("say",
                                   "Speaks TEXT with the announcement voice into a WAV file and "
                                   "prints the reading it spoke.");
    parser.AddOption("readings", "FILE", "A readings file (表記,よみ lines) applied first.");
    parser.AddOption("wav", "OUT.wav", "The WAV file to write (required).");
    fb::tool::AddSettingsOption(parser);
    parser.AddArgument("TEXT", "The Japanese text.");
    if (!parser.Parse(given))
        return 0;
    std::string wav;
    std::string readingsPath;
    const bool withReadings = parser.Take("readings", readingsPath);
    const fb::OwnOptionsFile own = fb::ReadOwnOptionsFile(fb::tool::OwnOptionsPathOf(parser));
    for (const std::string &message : own.Messages)
        std::cerr << message << "\n";
    const std::vector<std::string> args = parser.Arguments();
    if (!parser.Take("wav", wav) || args.size() != 1) {
        std::cerr << "usage: fbtool say TEXT [--readings FILE] [--settings FILE] --wav OUT.wav\n";
        return 2;
    }
    std::string error;
    auto reader = fb::JapaneseReader::create(error, fb::FindUserDictionary());
    auto voice = reader ? fb::EspeakVoice::create(error) : nullptr;
    if (!voice) {
        std::cerr << "fbtool say: " << error << "\n";
        return 1;
    }
    if (withReadings) {
        std::ifstream file(readingsPath, std::ios::binary);
        if (!file) {
            std::cerr << readingsPath << ": cannot be opened\n";
            return 1;
        }
        std::ostringstream bytes;
        bytes << file.rdbuf();
        const fb::ReadingsFileContent content = fb::ParseReadingsFile(bytes.str());
        // As the simulator does: a bad line is told and left out.
        for (const auto &problem : content.problems)
            std::cerr << readingsPath << ":" << problem.line << ": " << problem.message << "\n";
        reader->SetReadings(content.entries);
    }
    const std::string kana = reader->Read(args[0]);
    std::cout << kana << "\n";
    fb::PcmBuffer pcm;
    if (!voice->Synthesize(kana, voiceOf(own.Options), pcm)) {
        std::cerr << "fbtool say: the voice could not speak the text\n";
        return 1;
    }
    return writeWav(wav, pcm) ? 0 : 1;
}

const fb::tool::CommandRegistration reg {
    {"say",
     "  fbtool say TEXT [--readings FILE] [--settings FILE] --wav OUT.wav\n"
     "                                  speaks TEXT into a WAV file and prints its reading\n",
     run}};

} // namespace
