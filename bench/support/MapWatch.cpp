/*
 * Times the mapping of top-level windows over its own X connection. The constructor subscribes to
 * the root window's children, drain discards earlier events, and waitForMap matches new ones by
 * title. Call drain before starting a program, or an older window with the same title could match.
 * After a failed open m_display stays null, and only the destructor allows for that.
 */
#include "support/MapWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

namespace fb::bench {

namespace {

// A window that vanished before its title was read is no error worth stopping for.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

MapWatch::MapWatch(const std::string &display)
{
    m_display = XOpenDisplay(display.c_str());
    if (!m_display)
        return;
    // Xlib's default handler would end the process; this one applies to the whole process.
    XSetErrorHandler(ignoreErrors);
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    // The server must have the subscription before a program starts, or its map could go unseen.
    XSync(m_display, False);
}

MapWatch::~MapWatch()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void MapWatch::drain()
{
    XSync(m_display, False);
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
    }
}

std::string MapWatch::titleOf(unsigned long window)
{
    const Atom netName = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    // The length counts 32-bit units, so at most 4096 bytes of title are read.
    if (XGetWindowProperty(m_display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<char *>(data), count);
    }
    if (data)
        XFree(data);
    if (title.empty()) {
        char *name = nullptr;
        if (XFetchName(m_display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

std::chrono::steady_clock::time_point MapWatch::waitForMap(const std::string &titlePart,
                                                           std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + timeout;
    for (;;) {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            // Taken before titleOf, whose round trips to the server would add to the time.
            const Clock::time_point at = Clock::now();
            if (titleOf(event.xmap.window).find(titlePart) != std::string::npos)
                return at;
        }
        // The queue is emptied before polling because events Xlib has already read no longer make
        // the socket readable. On timeout the result is the clock's epoch.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0)
            return {};
        pollfd wait {ConnectionNumber(m_display), POLLIN, 0};
        poll(&wait, 1, static_cast<int>(left.count()));
    }
}

} // namespace fb::bench
