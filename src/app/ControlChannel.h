#pragma once

#include "control/ControlListener.h"
#include "control/PanelControl.h"
#include "control/PanelQueue.h"

#include <QObject>

#include <functional>
#include <memory>

namespace fb {

class Session;

// The control channel of a running session: the socket, the panel it drives through the
// panel's own queue of operator actions, and the stop events after every refresh, route
// setting, display clear or late-night change, whichever hand caused them.
class ControlChannel : public QObject
{
    Q_OBJECT
public:
    // Makes the listener over the channel's service: null, with the reason, when it cannot.
    using MakeListener
        = std::function<std::unique_ptr<ControlListener>(ControlService &service, QString &error)>;

    // By default the listener comes from the control module beside the program.
    explicit ControlChannel(Session &session, MakeListener makeListener = {});
    ~ControlChannel() override;

    // Listens at path (DefaultControlPath() for the default); the reason when it cannot.
    QString Listen(const QString &path);
    // Only once made: Listen has said why not otherwise.
    ControlListener &Server() { return *m_server; }
    PanelControl &Panel() { return m_panel; }

private:
    void broadcast();

    Session &m_session;
    PanelQueue m_actions;
    PanelControl m_panel;
    QString m_loadError;
    std::unique_ptr<ControlListener> m_server;
};

} // namespace fb
