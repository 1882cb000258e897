// fbtool say: how the announcement voice reads a text (or each line of a file), and that
// text spoken into a WAV file.
#include "Command.h"
#include "CommandParser.h"

#include "platform/ReplacementFile.h"
#include "settings/OwnOptionsFile.h"
#include "sound/JapaneseReader.h"
#include "sound/PcmWavFile.h"
#include "sound/ReadingsFile.h"
#include "sound/SpeechMaker.h"
#include "sound/TownList.h"
#include "sound/VoiceOptions.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The voice of the options file, with this run's engine and voice file.
fb::VoiceSettings voiceOf(const fb::tool::CommandParser &parser)
{
    const fb::OwnOptionsFile own = fb::ReadOwnOptionsFile(fb::tool::OwnOptionsPathOf(parser));
    for (const std::string &message : own.Messages)
        std::cerr << message << "\n";
    fb::VoiceSettings voice = fb::VoiceFromOptions(own.Options);
    fb::tool::TakeVoiceOptions(parser, voice.engine, voice.voiceFile);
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
bool loadReadings(const std::string &path, bool withFile, std::vector<std::string> cities,
                  std::vector<fb::SpokenReading> &readings)
{
    fb::ReadingsFileContent content;
    if (withFile) {
        std::ifstream file(path, std::ios::binary);
        if (!file || !fb::ReadReadingsFile(file, content)) {
            std::cerr << path << ": cannot be read\n";
            return false;
        }
        // As the simulator does: a bad line is told and left out.
        for (const auto &problem : content.problems)
            std::cerr << path << ":" << problem.line << ": " << problem.message << "\n";
        cities.insert(cities.end(), content.cities.begin(), content.cities.end());
    }
    std::vector<std::string> unknown;
    readings = fb::TownReadingsOf(cities, &unknown);
    for (const std::string &city : unknown)
        std::cerr << "fbtool say: the town list holds no city " << city << "\n";
    readings.insert(readings.end(), content.entries.begin(), content.entries.end());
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

// One reading a line of the file ("-": standard input), as fast as the reader reads: the
// program's own reading, which espeak-ng is given and which decides what Open JTalk is given.
int readLines(const std::vector<fb::SpokenReading> &readings, const std::string &path)
{
    std::string error;
    auto reader = fb::JapaneseReader::create(error, fb::FindUserDictionary());
    if (!reader) {
        std::cerr << "fbtool say: " << error << "\n";
        return 1;
    }
    reader->SetReadings(readings);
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
        out += reader->Read(line) + "\n";
        if (out.size() > 1 << 16) {
            std::cout << out;
            out.clear();
        }
    }
    std::cout << out << std::flush;
    return in.bad() || !std::cout ? 1 : 0;
}

// The text as the tape speaks it: the reading printed is what the voice heard in it.
int say(const std::string &text, const fb::VoiceSettings &voice,
        const std::vector<fb::SpokenReading> &readings, const std::string *wav)
{
    fb::SpeechMaker::Options options;
    options.report = [](const std::string &note) { std::cerr << "fbtool say: " << note << "\n"; };
    fb::SpeechMaker::Installed installed;
    std::string error;
    std::unique_ptr<fb::SpeechMaker> maker;
    if (fb::SpeechMaker::Check(options, installed, error))
        maker = fb::SpeechMaker::create(options, installed, error);
    if (!maker) {
        std::cerr << "fbtool say: " << error << "\n";
        return 1;
    }
    maker->SetReadings(readings);
    const fb::SpeechMaker::Line line = maker->Make(text, voice, {}, {}, true);
    std::cout << line.reading << "\n";
    if (line.failed) {
        std::cerr << "fbtool say: the voice could not speak the text\n";
        return 1;
    }
    const fb::PcmBuffer silence {44100, 1, {}};
    return !wav || writeWav(*wav, line.pcm ? *line.pcm : silence) ? 0 : 1;
}

void addOptions(fb::tool::CommandParser &parser)
{
    parser.AddOption("readings", "FILE", "A readings file (表記,よみ lines) applied first.");
    parser.AddOption("city", "NAME[,NAME]",
                     "The route's city: its towns are read as the town list reads them "
                     "(as a # city: line of the readings file).");
    parser.AddOption("lines", "FILE",
                     "Reads one text a line of FILE (- for standard input) and prints the "
                     "program's own reading of each, in place of TEXT.");
    parser.AddOption("wav", "OUT.wav", "The WAV file to write.");
    fb::tool::AddVoiceOptions(parser);
    fb::tool::AddSettingsOption(parser);
    parser.AddArgument("TEXT", "The Japanese text.");
}

int run(const std::vector<std::string> &given)
{
    fb::tool::CommandParser parser("say",
                                   "Prints how the announcement voice reads TEXT and, with --wav, "
                                   "speaks it into a WAV file.");
    addOptions(parser);
    if (!parser.Parse(given))
        return 0;
    std::string wav, readingsPath, city, lines;
    const bool withReadings = parser.Take("readings", readingsPath);
    parser.Take("city", city);
    const bool withLines = parser.Take("lines", lines);
    const bool withWav = parser.Take("wav", wav);
    const std::vector<std::string> args = parser.Arguments();
    if (args.size() != (withLines ? 0u : 1u) || (withLines && withWav)) {
        std::cerr << "usage: fbtool say TEXT [--readings FILE] [--city NAME] [--engine E] "
                     "[--voice FILE] [--settings FILE] [--wav OUT.wav]\n"
                     "       fbtool say --lines FILE|- [--readings FILE] [--city NAME]\n";
        return 2;
    }
    const fb::VoiceSettings voice = voiceOf(parser);
    std::string error;
    if (!voice.voiceFile.empty() && !fb::OpenJTalkVoice::Usable(voice.voiceFile, error)) {
        std::cerr << "fbtool say: " << error << "\n";
        return 1;
    }
    std::vector<fb::SpokenReading> readings;
    if (!loadReadings(readingsPath, withReadings, citiesOf(city), readings))
        return 1;
    if (withLines)
        return readLines(readings, lines);
    return say(args[0], voice, readings, withWav ? &wav : nullptr);
}

const fb::tool::CommandRegistration reg {
    {"say",
     "  fbtool say TEXT [--readings FILE] [--city NAME] [--engine openjtalk|espeak]\n"
     "             [--voice FILE] [--settings FILE] [--wav OUT.wav]\n"
     "                                  prints the reading of TEXT; speaks it into a WAV file\n"
     "  fbtool say --lines FILE|- [--readings FILE] [--city NAME]\n"
     "                                  the program's own reading of each line of FILE\n",
     run}};

} // namespace
