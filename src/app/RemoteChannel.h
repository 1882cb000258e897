#pragma once

#include "remote/PanelQueue.h"
#include "remote/PanelRemote.h"
#include "remote/RemoteListener.h"

#include <QObject>

#include <functional>
#include <memory>

namespace fb {

class Session;

// The control channel of a running session: the socket, the panel it drives through the
// panel's own queue of operator actions, and the stop events after every refresh, route
// setting, display clear or late-night change, whichever hand caused them.
class RemoteChannel : public QObject
{
    Q_OBJECT
public:
    // Makes the listener over the channel's service: null, with the reason, when it cannot.
    using MakeListener
        = std::function<std::unique_ptr<RemoteListener>(RemoteService &service, QString &error)>;

    // By default the listener comes from the control module beside the program.
    explicit RemoteChannel(Session &session, MakeListener makeListener = {});
    ~RemoteChannel() override;

    // Listens at path (DefaultRemotePath() for the default); the reason when it cannot.
    QString Listen(const QString &path);
    // Only once made: Listen has said why not otherwise.
    RemoteListener &Server() { return *m_server; }
    PanelRemote &Panel() { return m_panel; }
    // The trip player that "play", "pause" and "resume" drive, and that the state reports.
    void SetPlayer(RemotePlayer *player) { m_panel.SetPlayer(player); }

private:
    void broadcast();

    Session &m_session;
    PanelQueue m_actions;
    PanelRemote m_panel;
    QString m_loadError;
    std::unique_ptr<RemoteListener> m_server;
    int m_boardListener = 0;
};

} // namespace fb
