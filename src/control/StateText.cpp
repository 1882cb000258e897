/*
 * Keeps the last state beside its text; the returned reference changes with the next different
 * state.
 */
#include "StateText.h"

#include "control/ControlProtocol.h"

namespace fb {

const QByteArray &StateText::For(const BoardState &state)
{
    if (!m_state || *m_state != state) {
        m_text = ControlProtocol::StateMembers(state);
        m_state = state;
    }
    return m_text;
}

} // namespace fb
