/*
 * Passes messages on to the wrapped box unless a Hold is active, in which case the innermost Hold
 * collects the text and the call returns at once.
 */
#include "MessageCapture.h"

namespace fb {

MsgResult MessageCapture::Show(const std::string &text, const std::string &title, MsgIcon icon,
                               MsgButtons buttons)
{
    if (!m_hold)
        return m_shown.Show(text, title, icon, buttons);
    m_hold->m_texts.push_back(text);
    return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
}

MessageCapture::Hold::Hold(MessageCapture &capture)
    : m_capture(capture)
    , m_outer(capture.m_hold)
{
    capture.m_hold = this;
}

// Puts back the Hold that was active before, so nested Holds must end in reverse order of their
// creation.
MessageCapture::Hold::~Hold()
{
    m_capture.m_hold = m_outer;
}

} // namespace fb
