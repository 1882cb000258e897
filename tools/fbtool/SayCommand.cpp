// fbtool say: how the announcement voice reads a text (or each line of a file), and that
// text spoken into a WAV file.
#include "Command.h"
#include "CommandParser.h"

#include "platform/ReplacementFile.h"
#include "settings/OwnOptionsFile.h"
#include "sound/EspeakVoice.h"
#include "sound/JapaneseReader.h"
#include "sound/PcmWavFile.h"
#include "sound/ReadingsFile.h"
#include "sound/TownList.h"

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

// The readings file's entries after the towns of the cities asked for and of its own "# city:"
// lines, as the simulator reads them; false when the file cannot be read.
bool loadReadings(fb::JapaneseReader &reader, const std::string &path, bool withFile,
                  std::vector<std::string> cities)
{
    fb::ReadingsFileContent content;
    if (withFile) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::cerr << path << ": cannot be opened\n";
            return false;
        }
        std::ostringstream bytes;
        bytes << file.rdbuf();
        content = fb::ParseReadingsFile(bytes.str());
        // As the simulator does: a bad line is told and left out.
        for (const auto &problem : content.problems)
            std::cerr << path << ":" << problem.line << ": " << problem.message << "\n";
        cities.insert(cities.end(), content.cities.begin(), content.cities.end());
    }
    std::vector<std::string> unknown;
    std::vector<fb::SpokenReading> readings = fb::TownReadingsOf(cities, &unknown);
    for (const std::string &city : unknown)
        std::cerr << "fbtool say: the town list holds no city " << city << "\n";
    readings.insert(readings.end(), content.entries.begin(), content.entries.end());
    reader.SetReadings(readings);
    return true;
}

// The cities of --city: names separated by commas.
std::vector<std::string> citiesOf(const std::string &option)
{
    std::vector<std::string> cities;
    std::istringstream in(option);
    for (std::string city; std::getline(in, city, ',');) {
        if (!city.empty())
            cities.push_back(city);
    }
    return cities;
}

// One reading a line of the file ("-": standard input), as fast as the reader reads.
int readLines(fb::JapaneseReader &reader, const std::string &path)
{
    std::ifstream file;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file) {
            std::cerr << path << ": cannot be opened\n";
            return 1;
        }
    }
    std::istream &in = path == "-" ? std::cin : file;
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out += reader.Read(line) + "\n";
        if (out.size() > 1 << 16) {
            std::cout << out;
            out.clear();
        }
    }
    std::cout << out << std::flush;
    return in.bad() || !std::cout ? 1 : 0;
}

int run(const std::vector<std::string> &given)
{
    fb::tool::CommandParser parser("say",
                                   "Prints how the announcement voice reads TEXT and, with --wav, "
                                   "speaks it into a WAV file.");
    parser.AddOption("readings", "FILE", "A readings file (表記,よみ lines) applied first.");
    parser.AddOption("city", "NAME[,NAME]",
                     "The route's city: its towns are read as the town list reads them "
                     "(as a # city: line of the readings file).");
    parser.AddOption("lines", "FILE",
                     "Reads one text a line of FILE (- for standard input) and prints one "
                     "reading a line, in place of TEXT.");
    parser.AddOption("wav", "OUT.wav", "The WAV file to write.");
    fb::tool::AddSettingsOption(parser);
    parser.AddArgument("TEXT", "The Japanese text.");
    if (!parser.Parse(given))
        return 0;
    std::string wav, readingsPath, city, lines;
    const bool withReadings = parser.Take("readings", readingsPath);
    parser.Take("city", city);
    const bool withLines = parser.Take("lines", lines);
    const bool withWav = parser.Take("wav", wav);
    const std::vector<std::string> args = parser.Arguments();
    if (args.size() != (withLines ? 0u : 1u) || (withLines && withWav)) {
        std::cerr << "usage: fbtool say TEXT [--readings FILE] [--city NAME] [--settings FILE] "
                     "[--wav OUT.wav]\n"
                     "       fbtool say --lines FILE|- [--readings FILE] [--city NAME]\n";
        return 2;
    }
    const fb::OwnOptionsFile own = fb::ReadOwnOptionsFile(fb::tool::OwnOptionsPathOf(parser));
    for (const std::string &message : own.Messages)
        std::cerr << message << "\n";
    std::string error;
    auto reader = fb::JapaneseReader::create(error, fb::FindUserDictionary());
    auto voice = reader && withWav ? fb::EspeakVoice::create(error) : nullptr;
    if (!reader || (withWav && !voice)) {
        std::cerr << "fbtool say: " << error << "\n";
        return 1;
    }
    if (!loadReadings(*reader, readingsPath, withReadings, citiesOf(city)))
        return 1;
    if (withLines)
        return readLines(*reader, lines);
    const std::string kana = reader->Read(args[0]);
    std::cout << kana << "\n";
    if (!withWav)
        return 0;
    fb::PcmBuffer pcm;
    if (!voice->Synthesize(kana, voiceOf(own.Options), pcm)) {
        std::cerr << "fbtool say: the voice could not speak the text\n";
        return 1;
    }
    return writeWav(wav, pcm) ? 0 : 1;
}

const fb::tool::CommandRegistration reg {
    {"say",
     "  fbtool say TEXT [--readings FILE] [--city NAME] [--settings FILE] [--wav OUT.wav]\n"
     "                                  prints the reading of TEXT; speaks it into a WAV file\n"
     "  fbtool say --lines FILE|- [--readings FILE] [--city NAME]\n"
     "                                  one reading a line of FILE\n",
     run}};

} // namespace
