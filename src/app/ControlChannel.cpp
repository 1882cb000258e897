#include "ControlChannel.h"

#include "app/Session.h"
#include "panel/frmCtl.h"
#include "route/RouteOperation.h"

#include <QCheckBox>

namespace fb {

ControlChannel::ControlChannel(Session &session)
    : m_session(session)
    , m_actions(session.Panel())
    , m_panel({session.Panel(), session.Board(), session.Route(), session.Fares(),
               session.TapeModule(), session.Messages(), m_actions})
    , m_server(m_panel)
{
    session.Operation().SetBoardChanged([this] { broadcast(); });
    connect(session.Panel().Check2, &QCheckBox::toggled, this, &ControlChannel::broadcast);
}

ControlChannel::~ControlChannel()
{
    m_session.Operation().SetBoardChanged({});
}

QString ControlChannel::Listen(const QString &path)
{
    return m_server.Listen(path);
}

void ControlChannel::broadcast()
{
    m_server.Broadcast(m_panel.State());
}

} // namespace fb
