#pragma once

#include "platform/MsgBox.h"

#include <string>
#include <vector>

namespace fb {

// Message boxes that a caller without a screen can take over: while a Hold is alive, texts are
// collected instead of shown, and a question gets the answer that changes nothing (No).
class MessageCapture : public MsgBox
{
public:
    explicit MessageCapture(MsgBox &shown)
        : m_shown(shown)
    { }

    MsgResult Show(const std::string &text, const std::string &title, MsgIcon icon,
                   MsgButtons buttons) override;

    class Hold
    {
    public:
        explicit Hold(MessageCapture &capture);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
        // The texts held back so far, in order.
        const std::vector<std::string> &Texts() const { return m_texts; }

    private:
        friend class MessageCapture;
        MessageCapture &m_capture;
        Hold *m_outer;
        std::vector<std::string> m_texts;
    };

private:
    MsgBox &m_shown;
    Hold *m_hold = nullptr;
};

} // namespace fb
