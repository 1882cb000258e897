#pragma once

#include "settings/Settings.h"

#include <initializer_list>
#include <string>
#include <utility>

class QWidget;

namespace fb {

class Clock;
class ColorButton;
class FileDialogs;
class FolderOpener;
class MsgBox;

// What the pages of the options dialog share: the values they mirror, the services they call
// and the dialog that owns the pickers.
struct OptionContext
{
    Settings &settings;
    CustColors &custColors;
    FileDialogs &dialogs;
    FolderOpener &opener;
    MsgBox &msgBox;
    const Clock &clock;
    QWidget *owner = nullptr;

    // The folder picker; "" when cancelled.
    std::string GetPathString() const;
    // A file picker with the dialog as owner; filter as "description\0pattern\0...\0".
    std::string pickFile(const std::string &title, const std::string &filter) const;
    // The colour picker started from the button's colour; true when one was chosen.
    bool GetBtnColor(ColorButton &button) const;
    // Opens the folder when it exists; anything else is ignored.
    void openFolder(const std::string &path) const;
};

// A picker filter: each description and pattern ended by '\0', the list by a second '\0'.
std::string filterPairs(std::initializer_list<std::pair<std::string, std::string>> pairs);

} // namespace fb
