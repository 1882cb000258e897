#pragma once

#include "control/ControlServer.h"
#include "control/PanelControl.h"
#include "control/PanelQueue.h"

#include <QObject>

namespace fb {

class Session;

// The control channel of a running session: the socket, the panel it drives through the
// panel's own queue of operator actions, and the stop events after every refresh, route
// setting, display clear or late-night change, whichever hand caused them.
class ControlChannel : public QObject
{
    Q_OBJECT
public:
    explicit ControlChannel(Session &session);
    ~ControlChannel() override;

    // Listens at path (ControlServer::DefaultPath() for the default); the reason when it cannot.
    QString Listen(const QString &path);
    ControlServer &Server() { return m_server; }
    PanelControl &Panel() { return m_panel; }

private:
    void broadcast();

    Session &m_session;
    PanelQueue m_actions;
    PanelControl m_panel;
    ControlServer m_server;
};

} // namespace fb
