#pragma once

#include "platform/MsgBox.h"

class QWidget;

namespace fb {

// Message boxes as QMessageBox, owned by a given window (or none).
class QtMsgBox : public MsgBox
{
public:
    explicit QtMsgBox(QWidget *owner = nullptr)
        : m_owner(owner)
    { }
    void SetOwner(QWidget *owner) { m_owner = owner; }
    MsgResult Show(const std::string &text, const std::string &title, MsgIcon icon,
                   MsgButtons buttons) override;

private:
    QWidget *m_owner;
};

} // namespace fb
