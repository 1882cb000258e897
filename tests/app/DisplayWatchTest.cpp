// fareboard where the window system cannot start: its own words and status 1, not Qt's abort.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Runs the built program as a child process, since the start under test ends the process it
// happens in.
TEST(DisplayWatch, WithoutADisplayTheProgramSaysSoAndEndsWithStatusOne)
{
    struct Case
    {
        const char *name;
        const char *value; // nullptr: left unset
        QString said;
    };
    // Each row sets at most one variable. What is said is compared from its beginning only, so the
    // last row can stop where Qt's own reason goes on.
    const Case cases[] = {
        {"DISPLAY", nullptr, QStringLiteral("fareboard: no display found (DISPLAY is not set)")},
        {"DISPLAY", ":65501",
         QStringLiteral("fareboard: no display found (cannot connect to :65501)")},
        {"QT_QPA_PLATFORM", "nowhere",
         QStringLiteral("fareboard: the window system could not be started (Could not find the Qt "
                        "platform plugin \"nowhere\"")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // All three are cleared first, or a display of the machine running the test could let the
        // program start.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (c.value)
            env.insert(QString::fromLatin1(c.name), QString::fromLatin1(c.value));
        QProcess fareboard;
        fareboard.setProcessEnvironment(env);
        fareboard.start(QStringLiteral(FAREBOARD_PATH), {QStringLiteral("--no-sound")});
        ASSERT_TRUE(fareboard.waitForFinished(60000));
        // An abort would be reported as a crash, and the exit code means something only after a
        // normal exit.
        EXPECT_EQ(fareboard.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(fareboard.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(fareboard.readAllStandardError());
        EXPECT_TRUE(said.startsWith(c.said)) << said.toStdString();
        EXPECT_TRUE(said.endsWith(
            QStringLiteral("; fbtool render and fbtool video draw the board without one\n")))
            << said.toStdString();
        // With the newline required at the end, a count of one means a single line.
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << "no other words of Qt's";
    }
}

} // namespace
