#include "ControlChannel.h"

#include "app/Session.h"
#include "panel/frmCtl.h"
#include "route/RouteOperation.h"

#include <QCheckBox>

namespace fb {

namespace {

constexpr int RetryMs = 10;

} // namespace

ControlChannel::ControlChannel(Session &session)
    : m_session(session)
    , m_actions([this] { return m_session.Operation().Busy(); }, [this] { m_retry.start(); })
    , m_panel({session.Panel(), session.Board(), session.Route(), session.Fares(),
               session.TapeModule(), session.Messages(), m_actions})
    , m_server(m_panel)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] { m_actions.RunWaiting(); });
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
