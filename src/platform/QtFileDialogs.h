#pragma once

#include "platform/FileDialogs.h"

namespace fb {

// The pickers as Qt's file, folder and colour dialogs; the owner is a QWidget *.
class QtFileDialogs : public FileDialogs
{
public:
    std::string Kel3FileDlg(void *owner, int flags, const std::string &filter,
                            const std::string &initial, const std::string &title) override;
    std::string Kel3FolderDlg(void *owner, const std::string &prompt) override;
    int32_t Kel3ChooseColor(void *owner, ColorRef &colour, CustColors &custom) override;
};

} // namespace fb
