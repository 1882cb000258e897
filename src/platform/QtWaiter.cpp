/*
 * Keeps Qt events running while the caller waits, so timers and painting go on and other code can
 * run before a wait returns.
 */
#include "QtWaiter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace fb {

void QtWaiter::Sleep(int ms)
{
    if (ms <= 0) {
        LetEventsRun();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtWaiter::LetEventsRun()
{
    // Unlike the two waiting loops, this also delivers pending user input.
    QCoreApplication::processEvents();
}

void QtWaiter::WaitFor(const std::function<bool()> &finished)
{
    if (finished())
        return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished())
            loop.quit();
    });
    // The condition is tested about every 5 ms on this thread, so it should be quick.
    poll.start(5);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace fb
