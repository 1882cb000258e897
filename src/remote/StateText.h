#pragma once

#include "remote/BoardState.h"

#include <QByteArray>

#include <optional>

namespace fb {

// The state's JSON text, made again only when the state has changed: clients that poll the
// state, and the events to every subscriber, share one.
class StateText
{
public:
    const QByteArray &For(const BoardState &state);

private:
    std::optional<BoardState> m_state;
    QByteArray m_text;
};

} // namespace fb
