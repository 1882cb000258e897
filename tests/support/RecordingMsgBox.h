#pragma once

#include "platform/MsgBox.h"

#include <deque>
#include <string>
#include <vector>

namespace fb::test {

// Records every message and answers from a queue of replies (Yes when the queue is empty).
class RecordingMsgBox : public MsgBox
{
public:
    struct Shown
    {
        std::string text;
        std::string title;
        MsgIcon icon;
        MsgButtons buttons;
    };

    MsgResult Show(const std::string &text, const std::string &title, MsgIcon icon,
                   MsgButtons buttons) override
    {
        shown.push_back({text, title, icon, buttons});
        if (buttons == MsgButtons::Ok)
            return MsgResult::Ok;
        if (replies.empty())
            return MsgResult::Yes;
        const MsgResult r = replies.front();
        replies.pop_front();
        return r;
    }

    std::vector<Shown> shown;
    std::deque<MsgResult> replies;
};

} // namespace fb::test
