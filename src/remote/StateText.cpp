/*
 * Hands out a reference to one cached text, which the next differing state overwrites.
 */
#include "StateText.h"

#include "remote/RemoteProtocol.h"

namespace fb {

const QByteArray &StateText::For(const BoardState &state)
{
    if (!m_state || *m_state != state) {
        m_text = RemoteProtocol::StateMembers(state);
        m_state = state;
    }
    return m_text;
}

} // namespace fb
