#pragma once

#include "platform/Clock.h"
#include "platform/FileReplacer.h"
#include "platform/MessageCapture.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtFolderOpener.h"
#include "platform/QtMsgBox.h"
#include "platform/QtWaiter.h"
#include "platform/Speech.h"
#include "route/DataIo.h"
#include "route/RouteState.h"
#include "settings/IniWindows.h"
#include "settings/OwnOptionsFile.h"
#include "settings/Settings.h"
#include "settings/mdlIniIo.h"
#include "sound/SdlAudioOut.h"
#include "sound/mdlSndAPI.h"

#include <QImage>

#include <future>
#include <memory>
#include <optional>

namespace fb {

class Form1;
class M_Degit;
class DeferredPluginHost;
class QtPreviewPane;
class RouteOperation;
class SeirikenPreview;
class frmCtl;
class frmOption;
class mdlM_Tape;

// Platform services the session uses; any left empty is the real one. Tests give their own.
struct SessionSeams
{
    MsgBox *msgBox = nullptr;
    Waiter *waiter = nullptr;
    FileDialogs *fileDialogs = nullptr;
    FolderOpener *folderOpener = nullptr;
    const Clock *clock = nullptr;
    AudioOut *audioOut = nullptr; // empty: SDL's audio device
    SpeechFactory speechFactory; // empty: the Japanese engine over the output's speech line
    std::string iniPath; // empty: beside the executable
    std::string ownOptionsPath; // empty: beside the settings file
    // This run's speech engine and voice file instead of the options file's; empty: theirs.
    std::string speechEngine;
    std::string voiceFile;
    // The board's built-in face picture, being decoded; not valid: the session decodes it while
    // it builds the windows.
    std::shared_future<QImage> facePicture;
};

// The whole running system: the module state, the three windows and the platform services,
// made once in main() and wired to each other here.
class Session : public IniWindows
{
public:
    explicit Session(SessionSeams seams = {});
    ~Session() override;

    // The board's start-up: board set-up, options, the panel shown, windows placed, settings.
    void Start();

    Form1 &Board() { return *m_board; }
    frmCtl &Panel() { return *m_panel; }
    // The options dialog and its sample digit, built the first time either is asked for.
    frmOption &Options();
    M_Degit &SampleDigit();
    Settings &OptionValues() { return m_settings; }
    // The options of our own, read when the session is made and saved with the settings.
    OwnOptions &OwnOptionValues() { return m_ownOptions.Options; }
    // The key L: the board in the other look, the choice kept in the options file.
    void SwitchBoardLook();
    const std::string &OwnOptionsFilePath() const { return m_ownOptionsPath; }
    CustColors &Colors() { return m_custColors; }
    mdlM_Tape &TapeModule() { return *m_tape; }
    const RouteState &Route() const { return m_route; }
    const DataIo &Fares() const { return m_dataIo; }
    RouteOperation &Operation() { return *m_operation; }
    // Every message box of the system passes here, so that a caller can hold them back.
    MessageCapture &Messages() { return m_msgBox; }
    void SaveSettings();
    void LoadSettings();
    // Settings of a first start that are not the model's own (the installed sample's), applied
    // as a load applies a file.
    void ApplyFirstSettings(const IniImage &image);
    // Off: the settings are not saved at the end, as for a second instance on the same file.
    void SetSavingSettings(bool saving) { m_savingSettings = saving; }
    const std::string &SettingsFilePath() const { return m_iniPath; }

    // The fare and tape data folders: kept as the operator's own settings.
    void SetDataFolders(const std::string &folder);
    // The same folder for this run only: what was saved before is saved again at the end,
    // unless the operator chooses other folders in the options meanwhile.
    void UseDataFoldersForThisRun(const std::string &folder);

    // IniWindows
    DegitInfo GetDegitInfo(int i) const override;
    void SetDegitInfo(int i, const DegitInfo &info) override;
    void SetDegitColors(int i, ColorRef back, ColorRef unlit, ColorRef lit) override;
    void SetDegitBlank(int i) override;
    void SetTimeDegitColors(int i, ColorRef back, ColorRef unlit, ColorRef lit) override;
    void SetChimeiColors(ColorRef back, ColorRef fore) override;
    void ApplyBacklight() override;
    void SetSampleDigitColors(ColorRef back, ColorRef unlit, ColorRef lit) override;
    bool SetPlgin(const std::string &path) override;
    void OptionsChanged() override;
    CtrlDataInfo GetCtrlDataInfo() const override;
    void SetPanelPosition(int32_t left, int32_t top) override;
    void SetScrollSpeed(int16_t value) override;
    void SetScrollWait(int16_t value) override;
    void SetHiddenEntryPanel(int16_t index) override;
    void SetPreviewOpen(int16_t check) override;
    void SetLateNight(int16_t check) override;
    void SendEntryPanelToBack(int16_t index) override;
    FormInfo GetFormInfo() const override;
    void SetFormInfo(const FormInfo &info) override;
    void SetProp() override;

private:
    void ModelDefaultSet();
    void makeOptions();
    void wireOptions();
    void showVersion();
    void makeTape();

    IniIoContext iniContext(Settings &options);
    void keepDamagedCopy();

    // The data folders given for this run, and those saved before it.
    struct RunFolders
    {
        std::string given;
        std::string savedFare;
        std::string savedTape;
    };
    std::optional<RunFolders> m_runFolders;

    std::unique_ptr<SdlAudioOut> m_realAudio;
    QtMsgBox m_realMsgBox;
    QtWaiter m_realWaiter;
    SystemClock m_realClock;
    QtFileDialogs m_realFileDialogs;
    QtFolderOpener m_realFolderOpener;
    MsgBox &m_shownMsgBox;
    MessageCapture m_msgBox {m_shownMsgBox};
    Waiter &m_waiter;
    const Clock &m_clock;
    FileDialogs &m_fileDialogs;
    FolderOpener &m_folderOpener;
    AudioOut &m_audio;
    SpeechFactory m_speechFactory;
    struct
    {
        std::string engine;
        std::string voiceFile;
    } m_runVoice;
    std::string m_iniPath;
    bool m_savingSettings = true;
    // The settings file as it was when its load stopped or it was cut short: kept beside it
    // before the first save writes over what it held.
    std::optional<IniLoadOutcome> m_damagedSettings;
    std::string m_ownOptionsPath;
    OwnOptionsFile m_ownOptions;
    Settings m_settings;
    CustColors m_custColors {};
    DataIo m_dataIo;
    RouteState m_route;
    mdlSndAPI m_sound {m_audio, m_waiter, m_clock};
    FileReplacer m_fileWriter;

    std::unique_ptr<Form1> m_board;
    std::unique_ptr<frmOption> m_options;
    M_Degit *m_sampleDigit = nullptr;
    std::unique_ptr<frmCtl> m_panel;
    std::unique_ptr<mdlM_Tape> m_tape;
    std::unique_ptr<QtPreviewPane> m_previewPane;
    std::unique_ptr<SeirikenPreview> m_preview;
    std::unique_ptr<DeferredPluginHost> m_pluginHost;
    std::unique_ptr<RouteOperation> m_operation;
};

} // namespace fb
