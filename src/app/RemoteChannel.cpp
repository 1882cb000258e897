/*
 * Joins a listener to the session's panel: m_panel serves the listener's requests, and a board
 * change or a toggle of Check2 sends out the panel's state afresh.
 */
#include "RemoteChannel.h"

#include "app/RemoteModuleLoader.h"
#include "app/Session.h"
#include "panel/frmCtl.h"
#include "route/RouteOperation.h"

#include <QCheckBox>

namespace fb {

RemoteChannel::RemoteChannel(Session &session, MakeListener makeListener)
    : m_session(session)
    , m_actions(session.Panel())
    , m_panel({session.Panel(), session.Board(), session.Route(), session.Fares(),
               session.TapeModule(), session.Messages(), m_actions})
    , m_server(makeListener ? makeListener(m_panel, m_loadError)
                            : LoadRemoteListener(m_panel, m_loadError))
{
    m_boardListener = session.Operation().AddBoardChanged([this] { broadcast(); });
    connect(session.Panel().Check2, &QCheckBox::toggled, this, &RemoteChannel::broadcast);
}

// The callback holds this object, so it has to come off the operation here; the session must
// therefore outlive the channel.
RemoteChannel::~RemoteChannel()
{
    m_session.Operation().RemoveBoardChanged(m_boardListener);
}

QString RemoteChannel::Listen(const QString &path)
{
    return m_server ? m_server->Listen(path) : m_loadError;
}

void RemoteChannel::broadcast()
{
    if (m_server)
        m_server->Broadcast(m_panel.State());
}

} // namespace fb
