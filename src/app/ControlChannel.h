#pragma once

#include "control/ControlServer.h"
#include "control/HeldActions.h"
#include "control/PanelControl.h"

#include <QObject>
#include <QTimer>

namespace fb {

class Session;

// The control channel of a running session: the socket, the panel it drives, and the stop
// events after every refresh, route setting, display clear or late-night change, whichever
// hand caused them.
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
    // Commands that come while the panel is inside an action of its own wait here and are
    // tried again shortly.
    QTimer m_retry;
    HeldActions m_actions;
    PanelControl m_panel;
    ControlServer m_server;
};

} // namespace fb
