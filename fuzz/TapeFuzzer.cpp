// An announcement file as route setting loads the route's tape, then every line spoken as the
// tape buttons do, forward past the end and back past the start.
#include "ScratchFolder.h"

#include "settings/Settings.h"
#include "sound/mdlM_Tape.h"
#include "support/FakePanel.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeSpeech.h"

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
        nullptr, [] { return std::string("Linux"); });
    tape.InitTts();
    tape.LoadTape(scratch.folder(), "12");
    const int32_t steps = std::min(tape.GetTapeCount(), 100000) + 1;
    for (int32_t i = 0; i <= steps; ++i)
        tape.TapeNext();
    for (int32_t i = 0; i <= steps; ++i)
        tape.TapeBack();
    return 0;
}
