/*
 * Builds the board, panel, tape, preview and route operation in the order they need one another,
 * then carries settings between them and the two option files. The constructor makes the objects
 * and links them by callbacks; Start applies the model's defaults, shows the panel, loads the
 * saved settings over the defaults and shows the board. The options dialog is absent until Options
 * is first called, so calls that may come earlier test for it. Loading and saving reach the
 * windows through the IniWindows overrides, and SetProp hands m_settings on to the board, the
 * panel and the tape.
 */
#include "Session.h"

#include "app/DeferredPluginHost.h"

#include "board/Form1.h"
#include "companion/Call_dlg110.h"
#include "companion/Kel4.h"
#include "companion/OsInfo.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "panel/BoardOptions.h"
#include "panel/PanelKeys.h"
#include "panel/PanelPlacement.h"
#include "panel/frmCtl.h"
#include "platform/ExecutablePath.h"
#include "preview/QtPreviewPane.h"
#include "preview/SeirikenPreview.h"
#include "preview/SetPlgin.h"
#include "resources/BuiltInPictures.h"
#include "route/RouteOperation.h"
#include "route/RouteRules.h"
#include "settings/OwnOptionsCodec.h"
#include "settings/frmOption.h"
#include "settings/mdlIniIo.h"
#include "sound/QtSpeech.h"
#include "sound/VoiceDialog.h"
#include "sound/VoiceOptions.h"
#include "sound/mdlM_Tape.h"

#include <QComboBox>
#include <QTimer>

#include <future>
#include <iostream>

namespace fb {

// A service is the caller's when its pointer is set, else the real member, which is declared ahead
// of the reference bound to it. m_realAudio stays null when the caller gives an audio output, so
// later code tests it before use.
Session::Session(SessionSeams seams)
    // Opened once the board is up: loading its libraries beside the start-up would hold the
    // interface thread up on the dynamic loader's lock.
    : m_realAudio(seams.audioOut ? nullptr
                                 : std::make_unique<SdlAudioOut>(SdlAudioOut::OpenWhen::Asked))
    , m_shownMsgBox(seams.msgBox ? *seams.msgBox : static_cast<MsgBox &>(m_realMsgBox))
    , m_waiter(seams.waiter ? *seams.waiter : static_cast<Waiter &>(m_realWaiter))
    , m_clock(seams.clock ? *seams.clock : static_cast<const Clock &>(m_realClock))
    , m_fileDialogs(seams.fileDialogs ? *seams.fileDialogs
                                      : static_cast<FileDialogs &>(m_realFileDialogs))
    , m_folderOpener(seams.folderOpener ? *seams.folderOpener
                                        : static_cast<FolderOpener &>(m_realFolderOpener))
    , m_audio(seams.audioOut ? *seams.audioOut : static_cast<AudioOut &>(*m_realAudio))
    , m_speechFactory(std::move(seams.speechFactory))
    , m_runVoice {seams.speechEngine, seams.voiceFile}
    , m_iniPath(seams.iniPath.empty() ? IniFilePath() : seams.iniPath)
    , m_ownOptionsPath(seams.ownOptionsPath.empty() ? OwnOptionsPath(m_iniPath)
                                                    : seams.ownOptionsPath)
    // Before the speech engine starts, which it chooses.
    , m_ownOptions(ReadOwnOptionsFile(m_ownOptionsPath))
{
    for (const std::string &message : m_ownOptions.Messages)
        std::cerr << message << std::endl;
    // The face picture decodes on a thread while the windows are built.
    std::shared_future<QImage> facePicture = seams.facePicture.valid()
        ? seams.facePicture
        : std::async(std::launch::async, BuiltInPanelPicture).share();
    // The board begins with an empty image, so that building it need not wait for the decoding;
    // the picture goes into imgRes[0] at the end of this constructor.
    m_board = std::make_unique<Form1>(m_msgBox, m_clock, QImage());
    // The options dialog is built when first needed; what its load did for the start-up is here.
    m_settings.TicketFixedDate = YearMonthDayText(m_clock.Now());

    // The callbacks look up m_tape when they are called, not now: the tape takes the panel by
    // reference and so can be made only after it. None of the tape callbacks may run before
    // makeTape.
    PanelServices services {m_settings, m_dataIo, m_route, m_sound, m_msgBox, m_clock};
    services.showOptions = [this] { Options().exec(); };
    services.showVersion = [this] { showVersion(); };
    services.tapeNext = [this] { m_tape->TapeNext(); };
    services.tapeBack = [this] { m_tape->TapeBack(); };
    services.stopTape = [this] { m_tape->StopTape(); };
    services.adjustVoice = [this] { m_tape->AdjustVoice(); };
    services.tapeStepFlag = [this] { return m_tape->GetTapeStepFlag(m_tape->GetTapePos()); };
    services.releaseTts = [this] { m_tape->ReleaseTts(); };
    services.saveIni = [this] { SaveSettings(); };
    m_panel = std::make_unique<frmCtl>(std::move(services), *m_board);
    m_board->SetControlPanel(m_panel.get());
    m_realMsgBox.SetOwner(m_panel.get());

    // After the panel, which the tape refers to, and before the route operation, which refers to
    // the tape.
    makeTape();
    m_previewPane = std::make_unique<QtPreviewPane>(m_panel->picSeirikenPrev, m_panel->Combo1);
    // The preview asks the operation for a date, yet the operation needs the preview to be built.
    // The test in the callback bridges that gap with an empty date.
    m_preview = std::make_unique<SeirikenPreview>(
        m_settings, m_dataIo, m_route, m_clock,
        [this] { return m_operation ? m_operation->RouteSetDate() : std::string(); },
        *m_previewPane);
    m_pluginHost = std::make_unique<DeferredPluginHost>(m_panel->picSeirikenPrev, m_panel->Combo1);
    m_operation = std::make_unique<RouteOperation>(
        RouteOperationDeps {m_settings, m_dataIo, m_route, *m_board, *m_panel, m_sound, *m_tape,
                            *m_preview, m_msgBox, m_waiter, m_clock, ExecutableBaseName()});
    m_panel->SetRouteOperation(m_operation.get());

    // The panel's load starts the speech engine.
    m_tape->InitTts();
    // Waits here if the decoding is still going on. Start relies on this slot being filled, since
    // ModelDefaultSet shows it and copies it to the other two.
    m_board->imgRes[0] = facePicture.get();
}

// Defined here because the header merely declares types such as Form1 and frmCtl, and unique_ptr
// needs them complete to delete them. Members go in reverse order of declaration, so the operation
// is destroyed before the tape, panel and board it refers to.
Session::~Session() = default;

frmOption &Session::Options()
{
    if (!m_options)
        makeOptions();
    return *m_options;
}

// The call to Options is what sets m_sampleDigit; without it the pointer is null until the dialog
// has been built.
M_Degit &Session::SampleDigit()
{
    Options();
    return *m_sampleDigit;
}

void Session::makeOptions()
{
    // Its load fills the lists and shows the settings as they stand.
    m_options = std::make_unique<frmOption>(m_settings, m_custColors, m_fileDialogs, m_folderOpener,
                                            m_msgBox, m_clock);
    m_sampleDigit = new M_Degit(m_options->SampleDigitHost());
    m_sampleDigit->SetDegitSize(0);
    wireOptions();
    // Colour changes made before the dialog existed were dropped by SetSampleDigitColors, so the
    // new sample catches up from the settings.
    SetSampleDigitColors(m_settings.DigitBackColor, m_settings.DigitUnlitColor,
                         m_settings.DigitLitColor);
    m_pluginHost->ShowIn(m_options->List1(), m_options->txtPlginComment());
}

void Session::wireOptions()
{
    m_options->onOk = [this] { SetProp(); };
    m_options->setPlgin
        = [this](const std::string &path) { return fb::SetPlgin(path, *m_pluginHost); };
    m_options->clearCompanyList = [this] { m_panel->Combo1->clear(); };
    m_options->pickDate = [this](int &year, int &month, int &day) {
        // A result of 0 leaves year, month and day as the caller passed them; otherwise all three
        // are filled from the chosen time.
        SystemTime time {};
        if (Call_dlg111(m_options.get(), &time) == 0)
            return false;
        year = time.wYear;
        month = time.wMonth;
        day = time.wDay;
        return true;
    };
    m_options->sampleColorsChanged = [this](ColorRef back, ColorRef unlit, ColorRef lit) {
        SetSampleDigitColors(back, unlit, lit);
    };
}

// Start calls this before LoadSettings, so values from a saved file replace these. The three
// picture slots share the built-in picture until something else fills them, and SetProp comes last
// to bring the changed settings to the windows.
void Session::ModelDefaultSet()
{
    m_settings.AutoTicketNumbers = 1;
    m_settings.TicketNumberColor = {0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF};
    OptionsChanged();
    m_board->SetPicture(m_board->imgRes[0]);
    m_board->imgRes[1] = m_board->imgRes[0];
    m_board->imgRes[2] = m_board->imgRes[0];
    SetProp();
}

void Session::Start()
{
    m_board->DegitStyleSet();
    ModelDefaultSet();

    m_panel->show();
    m_panel->raise();
    m_board->move(0, 0);
    // By its frame, which the window manager adds only after the show.
    m_panel->Placement().PlaceAtCorner();
    m_board->update();

    // After ModelDefaultSet, which would otherwise overwrite what the file holds. The look comes
    // from the other options file, and a name that BoardLookNamed does not know gives the Lcd
    // look.
    LoadSettings();
    m_board->SetLook(BoardLookNamed(m_ownOptions.Options.BoardLook).value_or(BoardLook::Lcd));
    m_panel->Keys().SetLookSwitch([this] { SwitchBoardLook(); });
    m_board->show();
    // The zero timer fires once the event loop runs, after this function has shown the board. With
    // the board as its context, the call is dropped if the board is destroyed first.
    if (m_realAudio)
        QTimer::singleShot(0, m_board.get(), [this] { m_realAudio->Open(); });
}

// The new look is noted in memory; it reaches the options file with the next SaveSettings.
void Session::SwitchBoardLook()
{
    const BoardLook look = m_board->Look() == BoardLook::Led ? BoardLook::Lcd : BoardLook::Led;
    m_board->SetLook(look);
    m_ownOptions.Options.BoardLook = BoardLookName(look);
}

// Our own options are encoded at the moment the context is made, so a save needs a fresh context
// to include the latest changes. When their file is not writable it is left out of the save, and
// the settings file is written without it.
IniIoContext Session::iniContext(Settings &options)
{
    IniIoContext context {
        *this, options, m_custColors, m_msgBox, m_fileWriter, ExecutableBaseName(), m_iniPath, {}};
    if (m_ownOptions.Writable)
        context.SavedAlong.emplace_back(m_ownOptionsPath, EncodeOwnOptions(m_ownOptions.Options));
    return context;
}

// With saving switched off nothing is written, not even the damaged copy. Otherwise that copy
// comes first, because SaveIni replaces the file at the same path.
void Session::SaveSettings()
{
    if (!m_savingSettings)
        return;
    if (m_damagedSettings)
        keepDamagedCopy();
    if (!m_runFolders) {
        SaveIni(iniContext(m_settings));
        return;
    }
    // Works on a copy, so the run keeps its own folders in m_settings. Given /run over a saved
    // /home, a fare folder still at /run is written as /home, while one changed to /other in the
    // options is written as /other. The tape folder is judged separately in the same way.
    Settings kept = m_settings;
    if (kept.FareDataDir == m_runFolders->given)
        kept.FareDataDir = m_runFolders->savedFare;
    if (kept.TapeDataDir == m_runFolders->given)
        kept.TapeDataDir = m_runFolders->savedTape;
    SaveIni(iniContext(kept));
}

void Session::SetDataFolders(const std::string &folder)
{
    m_settings.FareDataDir = folder;
    m_settings.TapeDataDir = folder;
    OptionsChanged();
    // As the options' OK applies them: the tape folder brings its readings.
    SetProp();
}

// The folders in m_settings are noted before SetDataFolders overwrites them. The settings must be
// loaded by then, or defaults would be noted as the saved folders.
void Session::UseDataFoldersForThisRun(const std::string &folder)
{
    m_runFolders = RunFolders {folder, m_settings.FareDataDir, m_settings.TapeDataDir};
    SetDataFolders(folder);
}

// The outcome carries the file's bytes, so keepDamagedCopy can still write them at the first save.
// A file loaded whole leaves m_damagedSettings as it is.
void Session::LoadSettings()
{
    IniLoadOutcome outcome = LoadIni(iniContext(m_settings));
    if (outcome.Read && (outcome.Short || outcome.Stopped))
        m_damagedSettings = std::move(outcome);
}

void Session::ApplyFirstSettings(const IniImage &image)
{
    ApplyIniImage(image, *this, m_settings, m_custColors);
}

// Needs m_damagedSettings to be set. A copy that cannot be written is reported and does not stop
// the save that follows; the reset at the end comes either way, so the copy is tried once for a
// damaged load.
void Session::keepDamagedCopy()
{
    const std::string copy = m_iniPath + ".damaged";
    std::string said = ExecutableBaseName() + ": " + m_iniPath
        + (m_damagedSettings->Stopped ? " could not be loaded whole" : " was cut short");
    try {
        m_fileWriter.Replace(copy, m_damagedSettings->Bytes);
        said += "; a copy of it as it was is kept in " + copy;
    } catch (const FileWriteError &e) {
        said += "; no copy of it could be kept: " + e.CannotWriteText();
    }
    std::cerr << said << std::endl;
    m_damagedSettings.reset();
}

// Wraps the speech factory so that an engine has its voice before the tape gets it. The options
// are read when the engine is made, not when the wrapper is.
void Session::makeTape()
{
    if (!m_speechFactory)
        m_speechFactory = QtSpeech::Factory(m_audio.Speech());
    // The engine starts with the voice of the options file, or of this run.
    SpeechFactory voiced = [this]() -> std::unique_ptr<Speech> {
        std::unique_ptr<Speech> engine = m_speechFactory();
        // A factory may yield no engine; the null goes on to the tape without a voice being set.
        if (!engine)
            return engine;
        // Engine and voice file are overridden separately and in a local copy, so a run that names
        // just a voice file keeps the saved engine, and m_ownOptions is untouched.
        VoiceSettings voice = VoiceFromOptions(m_ownOptions.Options);
        if (!m_runVoice.engine.empty())
            voice.engine = m_runVoice.engine;
        if (!m_runVoice.voiceFile.empty())
            voice.voiceFile = m_runVoice.voiceFile;
        engine->SetVoice(voice);
        return engine;
    };
    m_tape = std::make_unique<mdlM_Tape>(
        m_settings, m_sound, *m_panel, std::move(voiced),
        [this](Speech &engine, const std::string &title) {
            // The voice is stored when the dialog reports true, and then in memory; SaveSettings
            // writes it to the file.
            if (OpenVoiceDialog(m_panel.get(), engine, title, InstalledVoiceChoices(),
                                &m_fileDialogs))
                StoreVoice(engine.Voice(), m_ownOptions.Options);
        },
        [] { return GetOsInfo(); });
}

// The board takes no mouse or key input until the version dialog's call returns.
void Session::showVersion()
{
    m_board->setEnabled(false);
    Call_dlg110(m_panel.get(), 1, m_panel->VersionText());
    m_board->setEnabled(true);
}

DegitInfo Session::GetDegitInfo(int i) const
{
    const M_Degit *d = m_board->Degit.at(static_cast<size_t>(i));
    return {d->Shift(), d->ZeroMode(), d->FillZero()};
}

void Session::SetDegitInfo(int i, const DegitInfo &info)
{
    M_Degit *d = m_board->Degit.at(static_cast<size_t>(i));
    d->SetZeroMode(info.ZeroMode);
    d->SetShift(info.Shift);
    d->SetFillZero(info.FillZero);
}

void Session::SetDegitColors(int i, ColorRef back, ColorRef unlit, ColorRef lit)
{
    m_board->Degit.at(static_cast<size_t>(i))->SetColors(back, unlit, lit);
}

void Session::SetDegitBlank(int i)
{
    m_board->Degit.at(static_cast<size_t>(i))->SetValue(std::string(" "));
}

void Session::SetTimeDegitColors(int i, ColorRef back, ColorRef unlit, ColorRef lit)
{
    m_board->TimeDegit.at(static_cast<size_t>(i))->SetColors(back, unlit, lit);
}

void Session::SetChimeiColors(ColorRef back, ColorRef fore)
{
    m_board->ChimeiCtl->SetBackColor(back);
    m_board->ChimeiCtl->SetForeColor(fore);
}

// Runs the click handler for the backlight already selected, so its effect is applied without the
// selection having to change.
void Session::ApplyBacklight()
{
    m_panel->Option4_Click(m_panel->SelectedBacklight());
}

void Session::SetSampleDigitColors(ColorRef back, ColorRef unlit, ColorRef lit)
{
    // A dialog built later gives its sample the colours of the settings.
    if (!m_sampleDigit)
        return;
    m_sampleDigit->SetColors(back, unlit, lit);
    m_sampleDigit->SetValue(std::string("123"));
}

// The fb:: is needed: this member's name hides the free function of the same name.
bool Session::SetPlgin(const std::string &path)
{
    return fb::SetPlgin(path, *m_pluginHost);
}

// Before the dialog exists there is nothing to refresh, as it reads the settings when it is built.
void Session::OptionsChanged()
{
    if (m_options)
        m_options->RefreshFromSettings();
}

// This and the panel setters below pass straight through; the session keeps no copy of these
// values.
CtrlDataInfo Session::GetCtrlDataInfo() const
{
    return m_panel->GetCtrlDataInfo();
}

void Session::SetPanelPosition(int32_t left, int32_t top)
{
    m_panel->SetPanelPosition(left, top);
}

void Session::SetScrollSpeed(int16_t value)
{
    m_panel->SetScrollSpeed(value);
}

void Session::SetScrollWait(int16_t value)
{
    m_panel->SetScrollWait(value);
}

void Session::SetHiddenEntryPanel(int16_t index)
{
    m_panel->SetHiddenEntryPanel(index);
}

void Session::SetPreviewOpen(int16_t check)
{
    m_panel->SetPreviewOpen(check);
}

void Session::SetLateNight(int16_t check)
{
    m_panel->SetLateNight(check);
}

void Session::SendEntryPanelToBack(int16_t index)
{
    m_panel->SendEntryPanelToBack(index);
}

FormInfo Session::GetFormInfo() const
{
    FormInfo info;
    m_board->GetFormInfo(info.BoardLeft, info.BoardTop);
    return info;
}

void Session::SetFormInfo(const FormInfo &info)
{
    m_board->SetFormInfo(info.BoardLeft, info.BoardTop);
}

// Needs the tape as well as the windows, so it cannot run before the constructor has made them.
// The readings are loaded at every call, whether or not the folder differs from the last one.
void Session::SetProp()
{
    fb::SetProp(m_settings, *m_board, *m_panel);
    // The tape data folder may have changed, and with it the readings.
    m_tape->LoadReadings(WithSeparator(m_settings.TapeDataDir));
}

} // namespace fb
