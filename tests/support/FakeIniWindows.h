/*
 * Stands in for the windows that settings are read from and applied to. Setters store what they
 * are given, and the getters for digits, control data and form return those same fields, so a test
 * can preset a state or read back what was applied. The log keeps the order of the other changes,
 * while the digit arrays show only the last value per index.
 */
#pragma once

#include "settings/IniWindows.h"
#include "settings/Settings.h"

#include <array>
#include <string>
#include <vector>

namespace fb::test {

// The windows as plain values, with a log of the calls that change them (the per-digit calls
// are kept out of the log and stored instead).
class FakeIniWindows : public IniWindows
{
public:
    struct Colors
    {
        ColorRef back = 0, unlit = 0, lit = 0;
    };

    // options, when given, is copied into optionsAtBacklight when the backlight is re-applied.
    explicit FakeIniWindows(const Settings *options = nullptr)
        : m_options(options)
    { }

    // Indexes are not checked here or in the other digit calls: 0 to 40 for the fare digits, 0 and
    // 1 for the time digits.
    DegitInfo GetDegitInfo(int i) const override { return degits[static_cast<size_t>(i)]; }
    void SetDegitInfo(int i, const DegitInfo &info) override
    {
        degits[static_cast<size_t>(i)] = info;
    }
    void SetDegitColors(int i, ColorRef back, ColorRef unlit, ColorRef lit) override
    {
        degitColors[static_cast<size_t>(i)] = {back, unlit, lit};
    }
    // Nothing in this class sets the mark back to false, so it tells that a digit was blanked at
    // some point, even if colours were set later.
    void SetDegitBlank(int i) override { degitBlank[static_cast<size_t>(i)] = true; }
    void SetTimeDegitColors(int i, ColorRef back, ColorRef unlit, ColorRef lit) override
    {
        timeDegitColors[static_cast<size_t>(i)] = {back, unlit, lit};
    }
    void SetChimeiColors(ColorRef back, ColorRef fore) override
    {
        log.push_back("SetChimeiColors");
        chimeiBack = back;
        chimeiFore = fore;
    }
    void ApplyBacklight() override
    {
        log.push_back("ApplyBacklight");
        // Copies the whole settings at this moment, so a test can see which values were already in
        // place when the backlight was applied; later changes do not show in the copy.
        if (m_options)
            optionsAtBacklight = *m_options;
    }
    void SetSampleDigitColors(ColorRef back, ColorRef unlit, ColorRef lit) override
    {
        log.push_back("SetSampleDigitColors");
        sampleColors = {back, unlit, lit};
    }
    bool SetPlgin(const std::string &path) override
    {
        log.push_back("SetPlgin " + path);
        // The answer is chosen by the test, to play a plugin that loads or one that fails; the
        // path is logged either way.
        return pluginLoads;
    }
    void OptionsChanged() override { log.push_back("OptionsChanged"); }
    CtrlDataInfo GetCtrlDataInfo() const override { return ctrl; }
    void SetPanelPosition(int32_t left, int32_t top) override
    {
        log.push_back("SetPanelPosition");
        ctrl.PanelLeft = left;
        ctrl.PanelTop = top;
    }
    void SetScrollSpeed(int16_t value) override
    {
        log.push_back("SetScrollSpeed");
        ctrl.ScrollSpeed = value;
    }
    void SetScrollWait(int16_t value) override
    {
        log.push_back("SetScrollWait");
        ctrl.ScrollWait = value;
    }
    void SetHiddenEntryPanel(int16_t index) override
    {
        log.push_back("SetHiddenEntryPanel");
        ctrl.HiddenEntryPanel = index;
    }
    void SetPreviewOpen(int16_t check) override
    {
        log.push_back("SetPreviewOpen");
        ctrl.PreviewOpen = check;
    }
    void SetLateNight(int16_t check) override
    {
        log.push_back("SetLateNight");
        ctrl.LateNightFare = check;
    }
    void SendEntryPanelToBack(int16_t index) override
    {
        // The index goes into the log because it is stored nowhere else.
        log.push_back("SendEntryPanelToBack " + std::to_string(index));
    }
    FormInfo GetFormInfo() const override { return form; }
    void SetFormInfo(const FormInfo &info) override
    {
        log.push_back("SetFormInfo");
        form = info;
    }
    void SetProp() override { log.push_back("SetProp"); }

    // Compares whole entries, so those logged with an argument need it too: after SetPlgin with
    // path "x", called("SetPlgin x") is true and called("SetPlgin") is false.
    bool called(const std::string &entry) const
    {
        for (const std::string &e : log) {
            if (e == entry)
                return true;
        }
        return false;
    }

    std::array<DegitInfo, 41> degits {};
    std::array<Colors, 41> degitColors {};
    std::array<bool, 41> degitBlank {};
    std::array<Colors, 2> timeDegitColors {};
    ColorRef chimeiBack = 0, chimeiFore = 0;
    Colors sampleColors;
    bool pluginLoads = true;
    CtrlDataInfo ctrl;
    FormInfo form;
    Settings optionsAtBacklight;
    std::vector<std::string> log;

private:
    // Borrowed and possibly null; when given, the settings must outlive this object.
    const Settings *m_options;
};

} // namespace fb::test
