#pragma once

#include "app/Session.h"
#include "support/CaptureAudioOut.h"
#include "support/FakeFileDialogs.h"
#include "support/FakeFolderOpener.h"
#include "support/FixedClock.h"
#include "support/InstantWaiter.h"
#include "support/RecordingMsgBox.h"

#include <string>

namespace fb::test {

// The platform services of a whole system as fakes: messages recorded, waits instant, dialogs
// cancelled, a fixed clock, sound captured instead of played. A fixture that derives from it
// and holds its session as a member ends the session before the fakes.
struct FakeServices
{
    // The seams over these fakes, with the given settings file.
    SessionSeams Seams(const std::string &iniPath)
    {
        SessionSeams seams;
        seams.msgBox = &msgBox;
        seams.waiter = &waiter;
        seams.fileDialogs = &dialogs;
        seams.folderOpener = &opener;
        seams.clock = &clock;
        seams.audioOut = &audio;
        seams.iniPath = iniPath;
        return seams;
    }

    RecordingMsgBox msgBox;
    InstantWaiter waiter;
    FakeFileDialogs dialogs;
    FakeFolderOpener opener;
    FixedClock clock;
    CaptureAudioOut audio;
};

} // namespace fb::test
