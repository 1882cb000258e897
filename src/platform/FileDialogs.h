#pragma once

#include "base/ColorRef.h"

#include <cstdint>
#include <string>

namespace fb {

// The file, folder and colour pickers. The owner is the window the picker belongs to (a
// QWidget * in the Qt implementation), or nullptr. Texts are UTF-8.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // filter: description and pattern pairs, each part ended by '\0', the list by a second '\0'.
    // The chosen path, or "" when cancelled.
    virtual std::string Kel3FileDlg(void *owner, int flags, const std::string &filter,
                                    const std::string &initial, const std::string &title)
        = 0;
    // The chosen folder, or "" when cancelled.
    virtual std::string Kel3FolderDlg(void *owner, const std::string &prompt) = 0;
    // Non-zero when a colour was chosen: colour then holds it. The custom colours are read
    // and written back in place.
    virtual int32_t Kel3ChooseColor(void *owner, ColorRef &colour, CustColors &custom) = 0;
};

} // namespace fb
