#pragma once

#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "panel/frmCtl.h"
#include "route/DataIo.h"
#include "route/RouteOperation.h"
#include "route/RouteState.h"
#include "settings/Settings.h"
#include "support/FakePreview.h"
#include "support/FakeTape.h"
#include "support/FixedClock.h"
#include "support/InstantWaiter.h"
#include "support/RecordingMsgBox.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

namespace fb::test {

// A sound player that writes its calls into a shared log, so that their order can be checked
// against the other shut-down steps.
class LoggingSoundPlayer : public SoundPlayer
{
public:
    explicit LoggingSoundPlayer(std::vector<std::string> &log)
        : m_log(log)
    { }
    void PlaySnd(const std::string &path, const std::string &channel, int16_t wait,
                 int16_t delay) override
    {
        m_log.push_back("PlaySnd " + path + " " + channel + " " + std::to_string(wait) + " "
                        + std::to_string(delay));
    }
    void CloseSnd() override { m_log.push_back("CloseSnd"); }

private:
    std::vector<std::string> &m_log;
};

// A control panel over a real board, with every service it calls recorded in log.
struct PanelFixture
{
    PanelFixture()
    {
        PanelServices services {settings, dataIo, route, sound, msgBox, clock};
        services.showOptions = [this] {
            log.push_back(std::string("showOptions board ") + (board.isEnabled() ? "on" : "off")
                          + " panel " + (panel->isEnabled() ? "on" : "off"));
        };
        services.tapeNext = [this] { log.push_back("TapeNext"); };
        services.tapeBack = [this] { log.push_back("TapeBack"); };
        services.tapeStepFlag = [this] { return stepFlag; };
        services.releaseTts = [this] {
            log.push_back(std::string("ReleaseTts, stop name ")
                          + (stopNameShown() ? "shown" : "blank"));
        };
        services.saveIni = [this] { log.push_back("SaveIni"); };
        panel = std::make_unique<frmCtl>(std::move(services), board);
        operation = std::make_unique<RouteOperation>(
            RouteOperationDeps {settings, dataIo, route, board, *panel, sound, tape, preview,
                                msgBox, waiter, clock, "fareboard"});
        panel->SetRouteOperation(operation.get());
    }

    // A route of count stops named "S1".. standing at row current + 1, as a setting leaves it.
    void standAt(int16_t count, int16_t current)
    {
        for (int r = 1; r <= count; ++r)
            dataIo.SetFareCell(r, 1, "S" + std::to_string(r));
        route.StopCount = count;
        route.CurStop = current;
    }

    // True when the stop-name strip holds any dot of the text colour.
    bool stopNameShown() const
    {
        const QImage &strip = board.ChimeiCtl->strip();
        const QRgb back = strip.pixel(0, 0);
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                if (strip.pixel(x, y) != back)
                    return true;
        return false;
    }

    std::vector<std::string> log;
    Settings settings;
    DataIo dataIo;
    RouteState route;
    LoggingSoundPlayer sound {log};
    RecordingMsgBox msgBox;
    FixedClock clock {{2031, 7, 4, 9, 30, 0}};
    Form1 board {msgBox, clock};
    FakeTape tape;
    FakePreview preview;
    InstantWaiter waiter;
    int16_t stepFlag = 0;
    std::unique_ptr<frmCtl> panel;
    std::unique_ptr<RouteOperation> operation;
};

} // namespace fb::test
