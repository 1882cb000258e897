/*
 * Sets up a RouteOperation whose board, panel, sounds, tape, preview, message box, waiter and
 * clock are all test doubles, and whose fare files come from a temporary folder. A test writes a
 * route file, clicks through the operation, then reads the effects off the fakes and the shared
 * route state.
 */
#pragma once

#include "route/RouteOperation.h"

#include "support/FakeBoard.h"
#include "support/FakePanel.h"
#include "support/FakePreview.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTape.h"
#include "support/FixedClock.h"
#include "support/Hy3Builder.h"
#include "support/InstantWaiter.h"
#include "support/RecordingMsgBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fb::test {

// A route operation over fakes, with a fare data folder of its own.
class RouteFixture : public ::testing::Test
{
protected:
    // Runs after operation is built, so the operation has to look the folder up in settings when
    // it needs it.
    RouteFixture() { settings.FareDataDir = dir.path().string(); }

    // Writes <route>.hy3 into the fare data folder.
    void writeRoute(const std::string &route, const Hy3Builder &file)
    {
        file.write(dir.file(route + ".hy3"));
    }
    // Route setting from the keypad.
    void setRoute(const std::string &route, const std::string &section)
    {
        panel.keypadRoute = route;
        panel.keypadSection = section;
        operation.Command1_Click(1);
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto &m : msgBox.shown)
            texts.push_back(m.text);
        return texts;
    }
    // Throws if the slot holds a text such as "8888" or a blank instead of a number.
    int16_t shown(int slot) const { return std::get<int16_t>(board.degits.at(slot)); }

    TempDir dir;
    Settings settings;
    DataIo dataIo;
    RouteState route;
    FakeBoard board;
    FakePanel panel;
    FakeSoundPlayer sound;
    FakeTape tape;
    FakePreview preview;
    RecordingMsgBox msgBox;
    InstantWaiter waiter;
    FixedClock clock;
    // Has to stay the last member: members are built in the order they are declared, and this one
    // is handed the others.
    RouteOperation operation {{settings, dataIo, route, board, panel, sound, tape, preview, msgBox,
                               waiter, clock, "fareboard"}};
};

} // namespace fb::test
