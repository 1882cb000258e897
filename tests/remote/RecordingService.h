#pragma once

#include "remote/RemoteServer.h"
#include "remote/RemoteService.h"
#include "support/TempDir.h"

#include <functional>
#include <vector>

namespace fb::test {

// Hands every job on to another service and keeps what it can ask of them: a test learns so
// that a request has been read, or that its client has gone.
class RecordingService : public RemoteService
{
public:
    explicit RecordingService(RemoteService &inner)
        : m_inner(inner)
    { }
    void Submit(RemoteJob job) override
    {
        wanted.push_back(job.wanted);
        m_inner.Submit(std::move(job));
    }
    BoardState State() const override { return m_inner.State(); }

    // Whether each job's client still waits for it, in the order they came.
    std::vector<std::function<bool()>> wanted;

private:
    RemoteService &m_inner;
};

// A listener of its own over a recording service in front of another.
struct RecordedServer
{
    explicit RecordedServer(RemoteService &inner)
        : recorder(inner)
    { }

    RecordingService recorder;
    RemoteServer server {recorder};
    TempDir dir;
    QString path = QString::fromStdString(dir.file("recorded.sock"));
    QString listenError = server.Listen(path);
};

} // namespace fb::test
