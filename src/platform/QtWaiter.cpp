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
    QCoreApplication::processEvents();
}

} // namespace fb
