#pragma once

#include "app/Session.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

#include <memory>

namespace fb::test {

// The whole system over fakes, with a settings file in a fresh temporary folder (absent
// unless a test writes it).
class TestSession : public FakeServices
{
public:
    explicit TestSession(bool start = true)
    {
        session = std::make_unique<Session>(Seams(dir.file("fareboard.in4")));
        if (start)
            session->Start();
    }

    Session &operator*() { return *session; }
    Session *operator->() { return session.get(); }

    TempDir dir;
    std::unique_ptr<Session> session;
};

} // namespace fb::test
