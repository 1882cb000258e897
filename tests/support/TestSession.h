#pragma once

#include "app/Session.h"
#include "support/CaptureAudioOut.h"
#include "support/FakeFileDialogs.h"
#include "support/FakeFolderOpener.h"
#include "support/FixedClock.h"
#include "support/InstantWaiter.h"
#include "support/RecordingMsgBox.h"
#include "support/TempDir.h"

#include <memory>

namespace fb::test {

// The whole system over fakes: messages recorded, waits instant, dialogs cancelled, a fixed
// clock, sound captured instead of played, and a settings file in a fresh temporary folder
// (absent unless a test writes it).
class TestSession
{
public:
    explicit TestSession(bool start = true)
    {
        SessionSeams seams;
        seams.msgBox = &msgBox;
        seams.waiter = &waiter;
        seams.fileDialogs = &dialogs;
        seams.folderOpener = &opener;
        seams.clock = &clock;
        seams.audioOut = &audio;
        seams.iniPath = dir.file("fareboard.in4");
        session = std::make_unique<Session>(seams);
        if (start)
            session->Start();
    }

    Session &operator*() { return *session; }
    Session *operator->() { return session.get(); }

    RecordingMsgBox msgBox;
    InstantWaiter waiter;
    FakeFileDialogs dialogs;
    FakeFolderOpener opener;
    FixedClock clock;
    CaptureAudioOut audio;
    TempDir dir;
    std::unique_ptr<Session> session;
};

} // namespace fb::test
