/*
 * A test fills the public fields, the code under test reads them through the getters, and what
 * that code sets ends up in enabled and tapeCaption. The setters change nothing else, so disabling
 * a group leaves digits and texts as they were.
 */
#pragma once

#include "route/PanelView.h"

#include <map>
#include <string>

namespace fb::test {

// The control panel as plain values.
class FakePanel : public PanelView
{
public:
    std::string SelectedRouteDigits() const override { return routeDigits; }
    std::string SelectedSectionDigits() const override { return sectionDigits; }
    std::string KeypadRouteText() const override { return keypadRoute; }
    std::string KeypadSectionText() const override { return keypadSection; }
    bool LateNightChecked() const override { return lateNight; }
    void SetControlsEnabled(PanelControls which, bool e) override { enabled[which] = e; }
    void SetTapeGroupCaption(const std::string &caption) override { tapeCaption = caption; }

    // A group never touched reads as it starts: disabled.
    bool IsEnabled(PanelControls which) const
    {
        // find, because operator[] is not const and would add an entry for a group merely asked
        // about.
        auto it = enabled.find(which);
        return it != enabled.end() && it->second;
    }

    std::string routeDigits;
    std::string sectionDigits;
    std::string keypadRoute;
    std::string keypadSection;
    bool lateNight = false;
    std::map<PanelControls, bool> enabled;
    std::string tapeCaption;
};

} // namespace fb::test
