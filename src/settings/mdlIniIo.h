#pragma once

#include "platform/AppError.h"
#include "settings/IniImage.h"
#include "settings/Settings.h"

#include <string>
#include <utility>
#include <vector>

namespace fb {

class FileReplacer;
class IniWindows;
class MsgBox;

// What the settings file's save and load work on.
struct IniIoContext
{
    IniWindows &Windows;
    Settings &Options;
    CustColors &Colors;
    MsgBox &Box;
    FileReplacer &Writer;
    std::string AppTitle;
    std::string Path; // IniFilePath() in the program
    // Files of our own saved with the settings file, all or none: (path, bytes).
    std::vector<std::pair<std::string, std::string>> SavedAlong {};
};

// <executable folder>/<executable base name>.in4
std::string IniFilePath();

// What a load found in the file.
struct IniLoadOutcome
{
    bool Read = false; // the file was there and read: Bytes holds it
    bool Short = false; // it ended before its last field
    bool Stopped = false; // the load stopped at a failure and showed the load message
    std::string Bytes;
};

// Gathers every value from the windows and writes the file; a failure shows the save message
// and leaves the previous file whole.
void SaveIni(const IniIoContext &context);
// Restores every value from the file, if there is one; a failure shows the load message and
// skips the remaining steps, keeping what was applied before it. A file cut short is no
// failure: the fields it does not hold whole keep the values the windows have.
IniLoadOutcome LoadIni(const IniIoContext &context);

IniImage GatherIniImage(const IniWindows &windows, const Settings &options,
                        const CustColors &colors);
// Pushes a read image into the windows in the load order. Throws AppError at the first value
// a control refuses.
void ApplyIniImage(const IniImage &image, IniWindows &windows, Settings &options,
                   CustColors &colors);

void GetOptionInfo(const Settings &options, IniImage &image);
void SetOptionInfo(const IniImage &image, Settings &options, IniWindows &windows);
void SetCtrlDataInfo(const CtrlDataInfo &info, IniWindows &windows);

std::string LoadIniMessage(const AppError &error);
std::string SaveIniMessage(const AppError &error);

} // namespace fb
