#pragma once

#include "app/RemoteChannel.h"
#include "app/Session.h"
#include "board/Form1.h"
#include "panel/frmCtl.h"
#include "remote/RemoteProtocol.h"
#include "remote/RemoteServer.h"
#include "support/FakeServices.h"
#include "support/FakeSpeech.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace fb::test {

// A route 12 of ten stops, its tape of three lines (the second moves the bus on) and the
// sounds of a key, a route setting and a step, in one folder.
struct RouteFolder
{
    RouteFolder()
    {
        Hy3Builder().numberedStops(10).write(dir.file("12.hy3"));
        std::ofstream(dir.file("12tp.csv"), std::ios::binary)
            << "one,0,0\r\ntwo,1,0\r\nthree,0,0\r\n";
        WriteConstantWav(dir.file("key.wav"), 100, 441);
        WriteConstantWav(dir.file("route.wav"), 200, 441);
        WriteConstantWav(dir.file("step.wav"), 300, 441);
    }
    TempDir dir;
};

// A started system over fakes on the route folder: messages recorded, waits instant, speech
// recorded, and a clock whose steady time stands still so that two boards draw alike.
struct RoutedSession : FakeServices
{
    explicit RoutedSession(const RouteFolder &folder)
    {
        clock.steady = std::chrono::microseconds(1'000'000);
        SessionSeams seams = Seams(ini.file("fareboard.in4"));
        seams.speechFactory = [this] { return std::make_unique<FakeSpeech>(speech); };
        session = std::make_unique<Session>(seams);
        session->Start();
        Settings &s = session->OptionValues();
        s.FareDataDir = folder.dir.path().string();
        s.TapeDataDir = folder.dir.path().string();
        s.SelectSound[0] = folder.dir.file("route.wav");
        s.SelectSound[1] = folder.dir.file("key.wav");
        s.SelectSound[7] = folder.dir.file("step.wav");
    }

    frmCtl &panel() { return session->Panel(); }
    Form1 &board() { return session->Board(); }
    // Route and section typed on the keypad, then its "リセット", as the operator does it.
    void typeRoute(const std::string &route, const std::string &section)
    {
        panel().CommandButton1[10]->click();
        for (char d : route)
            panel().CommandButton1.at(static_cast<size_t>(d - '0'))->click();
        panel().CommandButton1[11]->click();
        for (char d : section)
            panel().CommandButton1.at(static_cast<size_t>(d - '0'))->click();
        panel().Command1[1]->click();
    }

    std::vector<std::string> speech;
    TempDir ini;
    std::unique_ptr<Session> session;
};

// A routed session with its control channel listening on a socket of its own.
struct ChannelFixture
{
    ChannelFixture()
    {
        path = QString::fromStdString(socketDir.file("fareboard.sock"));
        listenError = channel.Listen(path);
    }

    RouteFolder folder;
    TempDir socketDir;
    RoutedSession s {folder};
    // The socket code linked in, not loaded from the module beside the program.
    RemoteChannel channel {*s.session, [](RemoteService &service, QString &) {
                               return std::make_unique<RemoteServer>(service);
                           }};
    QString path;
    QString listenError;
};

} // namespace fb::test
