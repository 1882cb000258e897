// An announcement file as route setting loads the route's tape, then every line spoken as the
// tape buttons do, forward past the end and back past the start. The same bytes as the UTF-8
// form that `fbtool tape build` reads: what it writes must read back as the same lines.
#include "ScratchFolder.h"

#include "base/ShiftJis.h"
#include "settings/Settings.h"
#include "sound/TapeFile.h"
#include "sound/TapeSource.h"
#include "sound/TapeWriter.h"
#include "sound/mdlM_Tape.h"
#include "support/FakePanel.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeSpeech.h"

#include <cstdlib>

namespace {

void checkBuild(const std::string &source)
{
    using namespace fb;
    const TapeSourceContent content = ParseTapeSource(source);
    std::string tape;
    if (!content.ok() || EncodeTapeFile(content.records, tape))
        return;
    const TapeFileContent read = ReadTapeFile(tape);
    if (!read.ok() || read.records.size() != content.records.size())
        std::abort();
    for (size_t i = 0; i < read.records.size(); ++i) {
        const TapeRecord &a = content.records[i];
        const TapeRecord &b = read.records[i];
        // Compared as Shift-JIS: some characters have two Unicode forms of one code.
        if (ToCp932(a.Text) != ToCp932(b.Text) || a.StepFlag != b.StepFlag
            || a.SoundFlag != b.SoundFlag)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fb;
    static const fuzz::ScratchFolder scratch;
    scratch.write("12tp.csv", data, size);

    Settings settings;
    settings.PreBroadcastByFlag = 1;
    settings.SelectSound[4] = settings.SelectSound[5] = settings.SelectSound[6] = "chime.wav";
    test::FakeSoundPlayer player;
    test::FakePanel panel;
    std::vector<std::string> spoken;
    mdlM_Tape tape(
        settings, player, panel, [&] { return std::make_unique<test::FakeSpeech>(spoken); },
        nullptr, [] { return std::string("Linux"); }, [](const std::string &) {});
    tape.InitTts();
    tape.LoadTape(scratch.folder(), "12");
    const int32_t steps = std::min(tape.GetTapeCount(), 100000) + 1;
    for (int32_t i = 0; i <= steps; ++i)
        tape.TapeNext();
    for (int32_t i = 0; i <= steps; ++i)
        tape.TapeBack();
    checkBuild(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
