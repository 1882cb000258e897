#pragma once

#include <QApplication>

#include <memory>

namespace fb::tool {

// The application object of a command that draws widgets: offscreen unless a platform is
// given, silent audio unless a driver is given, the board's fonts mapped.
class OffscreenApp
{
public:
    explicit OffscreenApp(int scale = 1);

private:
    int m_argc = 1;
    char m_name[8] = "fbtool";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

// Keeps off standard error the notes Qt gives every run without a screen (no runtime folder,
// window calls the offscreen platform ignores): they ask nothing of the user. Other messages
// pass on.
void DropOffscreenNotes();

} // namespace fb::tool
