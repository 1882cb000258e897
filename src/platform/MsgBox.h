#pragma once

#include <string>

namespace fb {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

// A modal message box. Texts are UTF-8; line breaks are "\r\n" as the messages define them.
class MsgBox
{
public:
    virtual ~MsgBox() = default;
    virtual MsgResult Show(const std::string &text, const std::string &title, MsgIcon icon,
                           MsgButtons buttons)
        = 0;
};

} // namespace fb
