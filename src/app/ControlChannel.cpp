/*
 * Ties a control listener to the session's panel: commands go in through PanelControl and its
 * queue of actions, and the panel's state goes out to the listener after each change. When no
 * listener can be made, the reason is kept and Listen returns it.
 */
#include "ControlChannel.h"

#include "app/ControlModuleLoader.h"
#include "app/Session.h"
#include "panel/frmCtl.h"
#include "route/RouteOperation.h"

#include <QCheckBox>

namespace fb {

// The listener is made last because it needs m_panel as its service and writes any failure into
// m_loadError.
ControlChannel::ControlChannel(Session &session, MakeListener makeListener)
    : m_session(session)
    , m_actions(session.Panel())
    , m_panel({session.Panel(), session.Board(), session.Route(), session.Fares(),
               session.TapeModule(), session.Messages(), m_actions})
    , m_server(makeListener ? makeListener(m_panel, m_loadError)
                            : LoadControlListener(m_panel, m_loadError))
{
    session.Operation().SetBoardChanged([this] { broadcast(); });
    connect(session.Panel().Check2, &QCheckBox::toggled, this, &ControlChannel::broadcast);
}

ControlChannel::~ControlChannel()
{
    // The callback holds this, and the session's route operation can outlive the channel.
    m_session.Operation().SetBoardChanged({});
}

QString ControlChannel::Listen(const QString &path)
{
    return m_server ? m_server->Listen(path) : m_loadError;
}

void ControlChannel::broadcast()
{
    if (m_server)
        m_server->Broadcast(m_panel.State());
}

} // namespace fb
