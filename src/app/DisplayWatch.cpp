/*
 * Keeps Qt's messages in a list from construction until Done, which puts the earlier handler back
 * and replays them through it in order. A fatal message before then ends the process with status 1
 * and a reason drawn from that list. The list belongs to the process, not to the object, and a new
 * watch empties it, so two watches must not overlap.
 */
#include "DisplayWatch.h"

#include "platform/ExecutablePath.h"

#include <cstdio>
#include <cstdlib>

namespace fb {

namespace {

// A message of Qt's held back, with what its context points at.
struct Note
{
    QtMsgType type;
    // Copied, since the context holds a bare pointer that need not outlive the handler's call.
    QByteArray category;
    QString message;
};

QList<Note> &held()
{
    static QList<Note> notes;
    return notes;
}

void watch(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        held().append({type, QByteArray(context.category), message});
        return;
    }
    // Qt's last words advise reinstalling; the notes before them say what went wrong.
    QStringList notes;
    for (const Note &note : held())
        notes << note.message;
    const QString text = DisplayWatch::FailureText(notes.isEmpty() ? QStringList {message} : notes);
    std::fprintf(stderr, "%s: %s\n", ExecutableBaseName().c_str(), text.toLocal8Bit().constData());
    std::fflush(stderr);
    // Qt would abort next, as if the program had crashed.
    std::_Exit(1);
}

} // namespace

DisplayWatch::DisplayWatch()
{
    held().clear();
    m_previous = qInstallMessageHandler(watch);
}

DisplayWatch::~DisplayWatch()
{
    Done();
}

void DisplayWatch::Done()
{
    // The destructor comes here too; a second pass would override a handler installed since.
    if (!m_watching)
        return;
    m_watching = false;
    // Restored before the replay, or a message logged meanwhile would be appended to the list
    // being walked.
    qInstallMessageHandler(m_previous);
    for (const Note &note : held()) {
        const QMessageLogContext context(nullptr, 0, nullptr, note.category.constData());
        m_previous(note.type, context, note.message);
    }
    held().clear();
}

QString DisplayWatch::FailureText(const QStringList &qtMessages)
{
    const QString all = qtMessages.join(QLatin1Char('\n'));
    const QString tools
        = QStringLiteral("; fbtool render and fbtool video draw the board without one");
    if (all.contains(QLatin1String("could not connect to display"))
        || all.contains(QLatin1String("wl_display"))) {
        // With DISPLAY=:5 the text starts "no display found (cannot connect to :5)"; an empty
        // value reads as not set.
        const QByteArray display = qgetenv("DISPLAY");
        return (display.isEmpty() ? QStringLiteral("no display found (DISPLAY is not set)")
                                  : QStringLiteral("no display found (cannot connect to %1)")
                                        .arg(QString::fromLocal8Bit(display)))
            + tools;
    }
    return QStringLiteral("the window system could not be started (")
        + qtMessages.join(QLatin1Char(' ')).simplified() + QLatin1Char(')') + tools;
}

} // namespace fb
