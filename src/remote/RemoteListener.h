#pragma once

#include "remote/BoardState.h"

#include <QString>

#include <cstddef>

namespace fb {

// The listening half of the control channel, as the program sees it. Its socket code lives in a
// module of its own (RemoteModulePlugin.cpp), which the program loads only when asked to listen.
class RemoteListener
{
public:
    virtual ~RemoteListener() = default;

    // Listens at path; the reason, naming the path, when it cannot.
    virtual QString Listen(const QString &path) = 0;
    virtual QString Path() const = 0;
    // A stop event with state to every subscribed client.
    virtual void Broadcast(const BoardState &state) = 0;
    virtual size_t Clients() const = 0;
    virtual size_t Subscribers() const = 0;
};

// fareboard.sock in the user's runtime folder.
QString DefaultRemotePath();

} // namespace fb
