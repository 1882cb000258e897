// The real program with its control option: nothing listens without it, one listener a socket,
// and what a killed run leaves behind is taken over.
#include "remote/TestClient.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"

#include <QJsonDocument>
#include <QLibraryInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include <sys/resource.h>

namespace fb::test {
namespace {

namespace fs = std::filesystem;

// Starts the built program as separate processes and watches it from outside: its exit code and
// error output, the socket file, its entries under /proc, and what fbtool gets from it. A private
// runtime folder holds the default socket, and the same environment goes to the program and to
// fbtool, so both find it without being told a path. Each run gets its own settings file. The
// processes are killed at the end of a test, before the temporary folders go.
class FareboardControl : public ::testing::Test
{
protected:
    FareboardControl()
    {
        // The XDG rules want the runtime folder open to its owner alone, and Qt checks this.
        fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
        Hy3Builder().numberedStops(6).write(data.file("12.hy3"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.path()));
        // Lets the windows run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    ~FareboardControl() override
    {
        // Killing a process that was not started does nothing, so a test may use just some of the
        // four.
        for (QProcess *p : {&plain, &first, &second, &third}) {
            p->kill();
            p->waitForFinished();
        }
    }

    void start(QProcess &process, QStringList args,
               const QProcessEnvironment &environment = QProcessEnvironment())
    {
        // An environment of its own means that the test wants sound; the others run silent.
        if (environment.isEmpty())
            args << QStringLiteral("--no-sound");
        args << QStringLiteral("--data") << QString::fromStdString(data.path())
             << QStringLiteral("--settings")
             // A settings file each: a second run on the same one would say it is in use.
             << QString::fromStdString(data.file("run" + std::to_string(++runs) + ".in4"));
        process.setProcessEnvironment(environment.isEmpty() ? env : environment);
        process.start(QStringLiteral(FAREBOARD_PATH), args);
        ASSERT_TRUE(process.waitForStarted());
    }
    QJsonObject fbtool(const QStringList &args)
    {
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral(FBTOOL_PATH), QStringList {QStringLiteral("control")} + args);
        // A blocking wait will do here, as the channel is served by another process and not by
        // this thread.
        tool.waitForFinished(20000);
        return QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
    }
    // Tells only that a socket file is there: one left by a killed run counts as well.
    bool listening() const { return fs::is_socket(socket); }
    // The soft and the hard limit of open files of a running process.
    static std::pair<std::string, std::string> openFileLimits(const QProcess &process)
    {
        std::ifstream limits("/proc/" + std::to_string(process.processId()) + "/limits");
        std::string line;
        while (std::getline(limits, line)) {
            // The label is 14 characters long; what follows holds the soft limit, the hard limit
            // and the unit. They are read as text, since a limit may be the word "unlimited".
            if (line.rfind("Max open files", 0) == 0) {
                std::istringstream fields(line.substr(14));
                std::string soft, hard;
                fields >> soft >> hard;
                return {soft, hard};
            }
        }
        return {};
    }
    static bool loadsTheNetworkLibrary(const QProcess &process)
    {
        // The maps file names the libraries mapped into the process, those brought in by a plugin
        // included.
        std::ifstream maps("/proc/" + std::to_string(process.processId()) + "/maps");
        const std::string mapped((std::istreambuf_iterator<char>(maps)),
                                 std::istreambuf_iterator<char>());
        return mapped.find("libQt6Network") != std::string::npos;
    }

    TempDir runtime;
    TempDir data;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Declared after the runtime folder, whose path it is built from.
    std::string socket = (runtime.path() / "fareboard.sock").string();
    QProcess plain, first, second, third;
    int runs = 0;
};

TEST_F(FareboardControl, ListensOnlyWhenAskedOneAtATime)
{
    // Its sound goes to a file, which the audio device makes once the board has been shown:
    // by then a run asked to listen would listen.
    const std::string sound = data.file("plain.raw");
    QProcessEnvironment withSound = env;
    withSound.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
    withSound.insert(QStringLiteral("SDL_DISKAUDIOFILE"), QString::fromStdString(sound));
    start(plain, {}, withSound);
    ASSERT_TRUE(SpinUntil([&] { return fs::exists(sound); }, 60000)) << "it runs";
    EXPECT_FALSE(listening()) << "nothing listens without --control";
    EXPECT_FALSE(loadsTheNetworkLibrary(plain)) << "the network library stays out of its start";

    // Started with the usual soft limit of open files, below its hard one.
    first.setChildProcessModifier([] {
        // Runs in the child between fork and exec, where only simple system calls are allowed; the
        // limit set here survives the exec.
        rlimit limit {};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        // At least one below the hard limit, so the equality checked later cannot hold unless the
        // program raised it. A hard limit of 4096 gives 1023, one of 512 gives 511.
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 1024) - 1;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    });
    start(first, {QStringLiteral("--control")});
    ASSERT_TRUE(SpinUntil([&] { return listening(); }, 20000));
    EXPECT_TRUE(loadsTheNetworkLibrary(first));
    const auto [soft, hard] = openFileLimits(first);
    EXPECT_EQ(soft, hard) << "the soft limit of open files raised to the hard one";
    EXPECT_EQ((fs::status(socket).permissions() & (fs::perms::group_all | fs::perms::others_all)),
              fs::perms::none);
    const QJsonObject routed
        = fbtool({QStringLiteral("route"), QStringLiteral("12"), QStringLiteral("2")});
    EXPECT_EQ(routed.value(QStringLiteral("ok")), true);
    EXPECT_EQ(routed.value(QStringLiteral("row")), 2);

    start(second, {QStringLiteral("--control")});
    // The second run has to end by itself; nothing here stops it.
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(second.readAllStandardError().trimmed(),
              QByteArray("fareboard: another program is already listening on ") + socket.c_str());
    EXPECT_EQ(fbtool({QStringLiteral("state")}).value(QStringLiteral("row")), 2)
        << "the first one goes on";

    // Killed, it leaves its socket; the next run takes it over.
    first.kill();
    first.waitForFinished();
    ASSERT_TRUE(listening());
    start(third, {QStringLiteral("--control-socket"), QString::fromStdString(socket)});
    // The file was there before this run started, so its presence says nothing; only an answer
    // shows that the new run has taken over.
    ASSERT_TRUE(SpinUntil(
        [&] { return fbtool({QStringLiteral("state")}).value(QStringLiteral("ok")) == true; },
        20000));
    EXPECT_EQ(plain.state(), QProcess::Running);
}

TEST_F(FareboardControl, ClientsPastItsOpenFilesAreRefusedAndItGoesOnListening)
{
    // A run that can open only a few descriptors beyond its own. Were the clients to take them
    // all, an accept would fail and the listening socket would close.
    first.setChildProcessModifier([] {
        // The hard limit is lowered too, so the program cannot raise its way out.
        const rlimit few {64, 64};
        ::setrlimit(RLIMIT_NOFILE, &few);
    });
    start(first, {QStringLiteral("--control")});
    ASSERT_TRUE(SpinUntil([&] { return listening(); }, 20000));
    std::vector<std::unique_ptr<QLocalSocket>> crowd;
    // With the program's own open files, 60 connections come to more than the 64 allowed.
    for (int i = 0; i < 60; ++i) {
        crowd.push_back(std::make_unique<QLocalSocket>());
        crowd.back()->connectToServer(QString::fromStdString(socket));
    }
    QByteArray refused;
    // Which client is refused depends on how many files the program has open itself, so any of
    // them may bring the line.
    ASSERT_TRUE(SpinUntil(
        [&] {
            for (const auto &client : crowd) {
                if (client->canReadLine())
                    refused = client->readLine();
            }
            return !refused.isEmpty();
        },
        20000));
    EXPECT_EQ(refused, "{\"error\":\"refused: fareboard may open no more files\",\"ok\":false}\n");
    // Closes the whole crowd, which lets the program free its descriptors for the next client.
    crowd.clear();
    EXPECT_EQ(fbtool({QStringLiteral("state")}).value(QStringLiteral("ok")), true);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_FALSE(first.readAllStandardError().contains("stopped listening"));
}

TEST_F(FareboardControl, AModuleMissingOrNotItsOwnIsNamedAndTheRunEnds)
{
    // A copy of the program, with the module's folder beside it as in the build.
    TempDir root;
    const fs::path built(FAREBOARD_PATH);
    const fs::path copy = root.path() / "bin" / "fareboard";
    // Carries the module's place relative to the program over to the copy: a module at ../lib/m.so
    // from the built program's folder lands in root/lib/m.so. Normalised, so that it can be found
    // as text in the program's message.
    const fs::path module = (copy.parent_path()
                             / fs::path(REMOTE_MODULE_PATH).lexically_relative(built.parent_path()))
                                .lexically_normal();
    fs::create_directories(copy.parent_path());
    fs::create_directories(module.parent_path());
    fs::copy_file(built, copy);
    // A real plugin that Qt can load, but one made for another interface.
    const std::string otherPlugin = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()
        + "/platforms/libqoffscreen.so";
    const struct
    {
        const char *what;
        std::function<void()> put;
        // Empty where the wording is not fixed; every text contains the empty one, so the other
        // checks decide that case.
        QByteArray says;
    } cases[] = {
        {"missing", [] {}, " is missing"},
        {"no plugin", [&] { std::ofstream(module) << "junk"; }, ""},
        {"another plugin", [&] { fs::copy_file(otherPlugin, module); },
         " is a Qt plugin of another kind"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before put there, as copying does not overwrite; removing a file
        // that is not there is no error.
        fs::remove(module);
        c.put();
        QProcess alone;
        alone.setProcessEnvironment(env);
        alone.start(QString::fromStdString(copy.string()),
                    {QStringLiteral("--control"), QStringLiteral("--no-sound"),
                     QStringLiteral("--settings"), QString::fromStdString(data.file("run.in4"))});
        ASSERT_TRUE(alone.waitForFinished(20000));
        EXPECT_EQ(alone.exitCode(), 1);
        const QByteArray said = alone.readAllStandardError();
        EXPECT_TRUE(said.startsWith("fareboard: the control channel could not be loaded: "))
            << said.data();
        // The message must name the path where the module was expected beside the copy, not the
        // one in the build.
        EXPECT_TRUE(said.contains(module.string().c_str())) << said.data();
        EXPECT_TRUE(said.contains(c.says)) << said.data();
        EXPECT_FALSE(listening());
    }
}

} // namespace
} // namespace fb::test
