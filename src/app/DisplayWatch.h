#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace fb {

// Watches Qt's start of the window system: where it cannot start (no display, no platform
// plugin), the program says why in its own words and ends with status 1 instead of Qt's
// abort. Qt's notes of a start that works are passed on once it is over.
class DisplayWatch
{
public:
    DisplayWatch();
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch &) = delete;
    DisplayWatch &operator=(const DisplayWatch &) = delete;

    // The window system has started: Qt's own handler takes its messages again.
    void Done();

    // What the program says when the window system could not start, from Qt's messages.
    static QString FailureText(const QStringList &qtMessages);

private:
    QtMessageHandler m_previous = nullptr;
    bool m_watching = true;
};

} // namespace fb
