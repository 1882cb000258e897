#pragma once

#include "platform/MsgBox.h"

#include <string>
#include <vector>

namespace fb {

// The messages of a run nobody watches, kept for the caller to tell; every question is
// answered no.
class CollectingMsgBox : public MsgBox
{
public:
    MsgResult Show(const std::string &text, const std::string &, MsgIcon,
                   MsgButtons buttons) override
    {
        std::string oneLine = text;
        for (char &c : oneLine)
            if (c == '\r' || c == '\n')
                c = ' ';
        texts.push_back(oneLine);
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
    }

    std::vector<std::string> texts; // on one line each
};

} // namespace fb
