// A fare data file as route setting reads it from the keypad's "リセット", then a step through
// every stop it loaded, late-night fares and every information digit on.
#include "ScratchFolder.h"

#include "route/RouteOperation.h"
#include "support/FakeBoard.h"
#include "support/FakePanel.h"
#include "support/FakePreview.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTape.h"
#include "support/FixedClock.h"
#include "support/InstantWaiter.h"
#include "support/RecordingMsgBox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fb;
    // Made at the first input and kept for the process; each input overwrites the same 12.hy3.
    static const fuzz::ScratchFolder scratch;
    scratch.write("12.hy3", data, size);

    // Settings, state and fakes are built anew for every input, so a crash depends on that input
    // alone and can be repeated from it.
    Settings settings;
    settings.FareDataDir = scratch.folder();
    settings.InfoStopOrder = {1, 0, 0};
    settings.InfoTicketNo = {1, 1, 0};
    settings.InfoRouteNo = {1, 2, 0};
    settings.InfoDataColumn = {1, 3, 149};
    settings.StepSoundByColumn = 1;
    settings.StepSoundColumn = 49;
    DataIo dataIo;
    RouteState route;
    test::FakeBoard board;
    test::FakePanel panel;
    test::FakeSoundPlayer sound;
    test::FakeTape tape;
    test::FakePreview preview;
    test::RecordingMsgBox msgBox;
    test::InstantWaiter waiter;
    test::FixedClock clock;
    // Declared after all it is handed, so it is destroyed before them.
    RouteOperation operation {{settings, dataIo, route, board, panel, sound, tape, preview, msgBox,
                               waiter, clock, "fareboard"}};
    // The keypad must be filled before the click, and route 12 matches the file name written
    // above.
    panel.keypadRoute = "12";
    panel.keypadSection = "1";
    panel.lateNight = true;
    operation.Command1_Click(1);
    // StopCount comes from loading the input, so RowCount bounds the loop as well: at most
    // RowCount + 1 steps.
    for (int step = 0; step < route.StopCount && step <= DataIo::RowCount; ++step)
        operation.Command2_Click(1);
    return 0;
}
