/*
 * Supplies the shared owner window and custom colours to the picker calls, so that a page passes
 * only what differs, such as a title and filter.
 */
#include "OptionContext.h"

#include "platform/FileDialogs.h"
#include "platform/FolderOpener.h"
#include "settings/ColorButton.h"

#include <filesystem>
#include <system_error>

namespace fb {

std::string filterPairs(std::initializer_list<std::pair<std::string, std::string>> pairs)
{
    std::string filter;
    for (const auto &pair : pairs) {
        filter += pair.first;
        // Appended as a char, because a "\0" literal would count as an empty string. One pair
        // ("A", "*.a") gives A, 0, *.a, 0, 0.
        filter += '\0';
        filter += pair.second;
        filter += '\0';
    }
    filter += '\0';
    return filter;
}

std::string OptionContext::GetPathString() const
{
    return dialogs.Kel3FolderDlg(owner, "フォルダーを選択してください");
}

std::string OptionContext::pickFile(const std::string &title, const std::string &filter) const
{
    return dialogs.Kel3FileDlg(owner, 0, filter, "", title);
}

bool OptionContext::GetBtnColor(ColorButton &button) const
{
    ColorRef colour = button.Color();
    if (dialogs.Kel3ChooseColor(owner, colour, custColors) == 0)
        return false;
    button.SetColor(colour);
    return true;
}

void OptionContext::openFolder(const std::string &path) const
{
    // With an error_code, is_directory answers false for a path it can't examine instead of
    // throwing.
    std::error_code error;
    if (path.empty() || !std::filesystem::is_directory(std::filesystem::path(path), error))
        return;
    opener.OpenFolder(path);
}

} // namespace fb
