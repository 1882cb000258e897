// A readings file as the tape loads it from the tape data folder and hands it to the speech
// engine, which reads the entries' written forms and an announcement by them; then merged as
// fbtool gtfs build merges new readings in. Merging the file's own entries back must keep what
// every written form reads as, and reading it a line at a time must give what reading it whole
// gives.
#include "ScratchFolder.h"

#include "settings/Settings.h"
#include "sound/ReadingMatcher.h"
#include "sound/ReadingText.h"
#include "sound/ReadingsFile.h"
#include "sound/mdlM_Tape.h"
#include "support/FakePanel.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeSpeech.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// What each written form reads as: the last line of the name wins. An entry that reads 表記
// as よみ is left out: as the first line of a file it is the header, whatever comes after.
std::map<std::string, std::string> readingsOf(const std::string &bytes)
{
    std::map<std::string, std::string> readings;
    for (const fb::SpokenReading &entry : fb::ParseReadingsFile(bytes).entries)
        readings[entry.written] = entry.reading;
    const auto header = readings.find("表記");
    if (header != readings.end() && header->second == "よみ")
        readings.erase(header);
    return readings;
}

bool sameContent(const fb::ReadingsFileContent &a, const fb::ReadingsFileContent &b)
{
    const auto sameEntry = [](const fb::SpokenReading &x, const fb::SpokenReading &y) {
        return x.written == y.written && x.reading == y.reading;
    };
    const auto sameProblem
        = [](const auto &x, const auto &y) { return x.line == y.line && x.message == y.message; };
    return std::equal(a.entries.begin(), a.entries.end(), b.entries.begin(), b.entries.end(),
                      sameEntry)
        && std::equal(a.problems.begin(), a.problems.end(), b.problems.begin(), b.problems.end(),
                      sameProblem)
        && a.cities == b.cities;
}

// Hands the readings that reach the engine to the matcher that the engine builds of them.
class MatchingSpeech : public fb::test::FakeSpeech
{
public:
    using FakeSpeech::FakeSpeech;
    void SetReadings(std::vector<fb::SpokenReading> readings) override
    {
        const fb::ReadingMatcher matcher(readings);
        for (const fb::SpokenReading &entry : readings)
            matcher.Split(fb::NormalizeForReading(entry.written + "前"));
        matcher.Split(fb::NormalizeForReading("次は、１，２００円の青葉原駅前です。"));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fb;
    static const fuzz::ScratchFolder scratch;
    scratch.write("readings.csv", data, size);

    Settings settings;
    test::FakeSoundPlayer player;
    test::FakePanel panel;
    std::vector<std::string> calls;
    mdlM_Tape tape(
        settings, player, panel, [&] { return std::make_unique<MatchingSpeech>(calls); }, nullptr,
        [] { return std::string("Linux"); }, [](const std::string &) {});
    tape.InitTts();
    tape.LoadReadings(scratch.folder());

    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const ReadingsFileContent whole = ParseReadingsFile(bytes);
    if (readingsOf(MergeReadingsFile(bytes, whole.entries)) != readingsOf(bytes))
        std::abort();
    // Read a line at a time, as the tape reads it, the file is the same.
    std::istringstream in(bytes);
    ReadingsFileContent streamed;
    if (!ReadReadingsFile(in, streamed) || !sameContent(streamed, whole))
        std::abort();
    return 0;
}
