#pragma once

#include "settings/OptionBinding.h"
#include "settings/OptionContext.h"

#include <QGroupBox>

namespace fb {

// One page frame of the options dialog.
class OptionPage : public QGroupBox
{
public:
    OptionPage(const QString &caption, OptionContext &context, QWidget *parent)
        : QGroupBox(caption, parent)
        , m_context(context)
    { }

    // Writes every control of the page from the settings and runs the page's enabling rules.
    virtual void refresh() = 0;

protected:
    OptionContext &m_context;
    Settings &settings() { return m_context.settings; }
};

} // namespace fb
