/*
 * Saves the program's state to a settings file and restores it, with an IniImage as the halfway
 * form. Saving gathers the image from the windows and Settings, encodes it and hands the bytes to
 * the file replacer. Loading reads the bytes, decodes them over an image of the present state and
 * applies the result step by step, until a refused value throws AppError. Both run inside
 * runTrapped(), which turns exceptions into the error that the message box shows.
 */
#include "mdlIniIo.h"

#include "platform/ExecutablePath.h"
#include "platform/FileReplacer.h"
#include "platform/MsgBox.h"
#include "settings/IniCodec.h"
#include "settings/IniWindows.h"
#include "settings/PropertyValueError.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <system_error>

namespace fb {

namespace {

constexpr int16_t TicketNumberStyleCount = 12;
constexpr int16_t SlotCount = 40;
// SoundPage.cpp builds its column list with the same 150; the two must agree, or a load could
// refuse a choice the dialog offers.
constexpr int16_t ColumnCount = 150;
constexpr int16_t ChimeiFontModeCount = 5;
constexpr int16_t EntryPanelCount = 2;

// Lists, check boxes and sliders refuse what they cannot show; anything else goes straight in.
void setOptionBlocks1To2(const Settings &from, Settings &to)
{
    to.FareDataDir = from.FareDataDir;
    to.TapeDataDir = from.TapeDataDir;

    // Fields are copied one at a time, so a refused value leaves those above it new and those
    // below it old.
    to.AutoTicketNumbers = CheckedCheckValue("AutoTicketNumbers", from.AutoTicketNumbers);
    to.TicketNumberColor = from.TicketNumberColor;
    to.TicketNumberStyle
        = CheckedListIndex("TicketNumberStyle", from.TicketNumberStyle, TicketNumberStyleCount);
    to.TicketNumberZeroPad = CheckedCheckValue("TicketNumberZeroPad", from.TicketNumberZeroPad);
    to.PanelAssignMode = from.PanelAssignMode;
    to.PanelSource = from.PanelSource;
    to.UserPanelFile = from.UserPanelFile;
}

// The name builds the label handed to each check, such as InfoDataColumn.Column. Without
// hasColumn, to.Column keeps its former value.
void setInfoOption(const std::string &name, const InfoDigitOption &from, InfoDigitOption &to,
                   bool hasColumn)
{
    to.Check = CheckedCheckValue(name + ".Check", from.Check);
    if (hasColumn)
        to.Column = CheckedListIndex(name + ".Column", from.Column, ColumnCount);
    to.Slot = CheckedListIndex(name + ".Slot", from.Slot, SlotCount);
}

void setOptionBlock3(const Settings &from, Settings &to)
{
    to.DigitBackColor = from.DigitBackColor;
    to.DigitUnlitColor = from.DigitUnlitColor;
    to.DigitLitColor = from.DigitLitColor;
    setInfoOption("InfoStopOrder", from.InfoStopOrder, to.InfoStopOrder, false);
    to.InfoCountFromZero = CheckedCheckValue("InfoCountFromZero", from.InfoCountFromZero);
    setInfoOption("InfoTicketNo", from.InfoTicketNo, to.InfoTicketNo, false);
    setInfoOption("InfoRouteNo", from.InfoRouteNo, to.InfoRouteNo, false);
    setInfoOption("InfoDataColumn", from.InfoDataColumn, to.InfoDataColumn, true);
}

void setOptionBlocks4To6(const Settings &from, Settings &to)
{
    to.ChimeiBackColor = from.ChimeiBackColor;
    to.ChimeiForeColor = from.ChimeiForeColor;
    to.ChimeiFontMode
        = CheckedListIndex("ChimeiFontMode", from.ChimeiFontMode, ChimeiFontModeCount);
    to.ChimeiBold = CheckedCheckValue("ChimeiBold", from.ChimeiBold);

    to.SelectSound[0] = from.SelectSound[0];
    to.SelectSound[1] = from.SelectSound[1];
    to.StepSoundByColumn = from.StepSoundByColumn;
    to.StepSoundSync = from.StepSoundSync;
    to.SelectSound[7] = from.SelectSound[7];
    // A refusal here stops the copy midway: slots 0, 1 and 7 are already new, while 8 to 10 and 3
    // to 6 keep their old paths. Slot 2 is not copied at all.
    to.StepSoundColumn = CheckedListIndex("StepSoundColumn", from.StepSoundColumn, ColumnCount);
    for (size_t i = 8; i <= 10; ++i)
        to.SelectSound[i] = from.SelectSound[i];
    to.PreBroadcastByFlag = from.PreBroadcastByFlag;
    to.PreBroadcastSync = from.PreBroadcastSync;
    for (size_t i = 3; i <= 6; ++i)
        to.SelectSound[i] = from.SelectSound[i];

    to.UseTicketPreview = CheckedCheckValue("UseTicketPreview", from.UseTicketPreview);
    to.TicketPluginFile = from.TicketPluginFile;
    to.TicketDateMode = from.TicketDateMode;
    to.TicketFixedDate = from.TicketFixedDate;
}

std::string errorLines(const AppError &error)
{
    return "エラー Code:" + std::to_string(error.Number()) + "\r\n内容:" + error.Description();
}

// Whatever escapes as another exception still reaches the operator as a numbered message.
template<class Step> bool runTrapped(Step step, AppError &failure)
{
    // bad_alloc derives from std::exception, so its handler must come before the general one to be
    // reached. failure is written only when the step throws.
    try {
        step();
        return true;
    } catch (const AppError &e) {
        failure = e;
    } catch (const std::bad_alloc &) {
        failure = AppError(ErrorNumber::OutOfMemory, "メモリが不足しています。");
    } catch (const std::exception &e) {
        failure
            = AppError(ErrorNumber::Internal, std::string("内部エラーです。(") + e.what() + ")");
    }
    return false;
}

std::string readWholeFile(const std::string &path)
{
    std::error_code ec;
    std::ifstream in;
    // The error_code overload keeps a failed check from throwing; a folder or a missing file
    // leaves the stream closed and ends in the access error below. Binary mode keeps line ends as
    // they are in the file.
    if (std::filesystem::is_regular_file(path, ec))
        in.open(path, std::ios::binary);
    if (!in.is_open())
        throw AppError(ErrorNumber::PathFileAccess, "ファイルにアクセスできません。(" + path + ")");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw AppError(ErrorNumber::DeviceIo, "デバイス I/O エラーです。(" + path + ")");
    return bytes;
}

} // namespace

std::string IniFilePath()
{
    return JoinFolder(ExecutableDir(), ExecutableBaseName() + ".in4");
}

void GetOptionInfo(const Settings &options, IniImage &image)
{
    // The dialog mirrors Settings, so its controls read as the record.
    image.Options = options;
}

// Applies the options in three stages and tells the windows after each, so a refusal in a later
// stage leaves the earlier ones in effect. options is changed in place and not rolled back.
void SetOptionInfo(const IniImage &image, Settings &options, IniWindows &windows)
{
    try {
        setOptionBlocks1To2(image.Options, options);
        windows.OptionsChanged();
        windows.ApplyBacklight();

        setOptionBlock3(image.Options, options);
        windows.OptionsChanged();
        windows.SetSampleDigitColors(options.DigitBackColor, options.DigitUnlitColor,
                                     options.DigitLitColor);

        setOptionBlocks4To6(image.Options, options);
        windows.OptionsChanged();
    } catch (const AppError &) {
        // The dialog shows what was restored up to the refused value.
        windows.OptionsChanged();
        // Rethrown so that ApplyIniImage() stops too; the plug-in, the control data and the form
        // are then not applied.
        throw;
    }
    // A plug-in that no longer loads leaves the name in its box and no message.
    windows.SetPlgin(options.TicketPluginFile);
}

// Each value is checked just before it is set: with a ScrollWait of 3001, the panel position and
// scroll speed are already in effect when the check refuses it.
void SetCtrlDataInfo(const CtrlDataInfo &info, IniWindows &windows)
{
    windows.SetPanelPosition(info.PanelLeft, info.PanelTop);
    windows.SetScrollSpeed(CheckedRangeValue("ScrollSpeed", info.ScrollSpeed, 1, 2000));
    windows.SetScrollWait(CheckedRangeValue("ScrollWait", info.ScrollWait, 0, 3000));
    windows.SetHiddenEntryPanel(
        CheckedRangeValue("HiddenEntryPanel", info.HiddenEntryPanel, 0, EntryPanelCount - 1));
    windows.SetPreviewOpen(CheckedCheckValue("PreviewOpen", info.PreviewOpen));
    windows.SetLateNight(CheckedCheckValue("LateNightFare", info.LateNightFare));
    // The raw value can be used here because the range check above has let only 0 or 1 through.
    windows.SendEntryPanelToBack(info.HiddenEntryPanel);
}

IniImage GatherIniImage(const IniWindows &windows, const Settings &options,
                        const CustColors &colors)
{
    IniImage image;
    // The windows number these from 1 and the array from 0, so number 1 is stored in Degits[0].
    for (int i = 1; i <= DegitInfoCount; ++i)
        image.Degits[static_cast<size_t>(i - 1)] = windows.GetDegitInfo(i);
    GetOptionInfo(options, image);
    image.Ctrl = windows.GetCtrlDataInfo();
    image.Form = windows.GetFormInfo();
    image.Colors = colors;
    return image;
}

void ApplyIniImage(const IniImage &image, IniWindows &windows, Settings &options,
                   CustColors &colors)
{
    colors = image.Colors;
    // The colours below are taken from the image, since options still holds the old ones until
    // SetOptionInfo() runs.
    const Settings &s = image.Options;
    for (int i = 1; i <= DegitInfoCount; ++i) {
        windows.SetDegitInfo(i, image.Degits[static_cast<size_t>(i - 1)]);
        windows.SetDegitColors(i, s.DigitBackColor, s.DigitUnlitColor, s.DigitLitColor);
        windows.SetDegitBlank(i);
    }
    for (int i = 0; i <= 1; ++i)
        windows.SetTimeDegitColors(i, s.DigitBackColor, s.DigitUnlitColor, s.DigitLitColor);
    windows.SetChimeiColors(s.ChimeiBackColor, s.ChimeiForeColor);
    SetOptionInfo(image, options, windows);
    SetCtrlDataInfo(image.Ctrl, windows);
    windows.SetFormInfo(image.Form);
    windows.SetProp();
}

void SaveIni(const IniIoContext &context)
{
    AppError failure(0, {});
    const bool ok = runTrapped(
        [&] {
            const IniImage image = GatherIniImage(context.Windows, context.Options, context.Colors);
            // The settings file and its companions go to the replacer in one call, because they
            // are to be saved all or none.
            std::vector<std::pair<std::string, std::string>> files {
                {context.Path, EncodeIni(image)}};
            files.insert(files.end(), context.SavedAlong.begin(), context.SavedAlong.end());
            context.Writer.Replace(files);
        },
        failure);
    if (!ok)
        context.Box.Show(SaveIniMessage(failure), context.AppTitle, MsgIcon::None, MsgButtons::Ok);
}

IniLoadOutcome LoadIni(const IniIoContext &context)
{
    IniLoadOutcome outcome;
    std::error_code ec;
    // A missing file is no error: the outcome comes back with its flags false and no message is
    // shown. exists() also yields false when the lookup itself fails, so that case ends here too.
    if (context.Path.empty() || !std::filesystem::exists(context.Path, ec))
        return outcome;

    AppError failure(0, {});
    const bool ok = runTrapped(
        [&] {
            // The outcome is filled in as the load advances: after a failed read, Stopped is set
            // but Read is not; after a refused value, Bytes, Read and Short are already filled in.
            outcome.Bytes = readWholeFile(context.Path);
            outcome.Read = true;
            const IniDecodeResult decoded = DecodeIni(
                outcome.Bytes, GatherIniImage(context.Windows, context.Options, context.Colors));
            outcome.Short = decoded.Short;
            ApplyIniImage(decoded.Image, context.Windows, context.Options, context.Colors);
        },
        failure);
    if (!ok) {
        outcome.Stopped = true;
        // Which file it was, for someone who keeps more than one.
        const std::string description = failure.Description();
        // readWholeFile() already puts the path in its messages, so it is appended only when
        // absent.
        if (description.find(context.Path) == std::string::npos)
            failure = AppError(failure.Number(), description + "(" + context.Path + ")");
        context.Box.Show(LoadIniMessage(failure), context.AppTitle, MsgIcon::None, MsgButtons::Ok);
    }
    return outcome;
}

// Adds a line naming the module, which the save message goes without.
std::string LoadIniMessage(const AppError &error)
{
    return errorLines(error) + "\r\nモジュール:mdlIniIo.LoadIni()";
}

std::string SaveIniMessage(const AppError &error)
{
    return errorLines(error);
}

} // namespace fb
