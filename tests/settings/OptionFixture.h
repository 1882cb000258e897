#pragma once

#include "settings/frmOption.h"
#include "support/FakeFileDialogs.h"
#include "support/FakeFolderOpener.h"
#include "support/FixedClock.h"
#include "support/RecordingMsgBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace fb::test {

// An options dialog over fakes; make() builds it from the settings as they stand.
class OptionFixture : public ::testing::Test
{
protected:
    void SetUp() override { make(); }
    void make()
    {
        dialog = std::make_unique<frmOption>(settings, custom, dialogs, opener, msgBox, clock);
    }

    Settings settings;
    CustColors custom {};
    FakeFileDialogs dialogs;
    FakeFolderOpener opener;
    RecordingMsgBox msgBox;
    FixedClock clock {{2024, 5, 1, 8, 5, 9}};
    std::unique_ptr<frmOption> dialog;
};

} // namespace fb::test
