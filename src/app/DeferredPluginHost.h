#pragma once

#include "preview/PluginHost.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QPlainTextEdit;

namespace fb {

class QtPluginHost;
class SeirikenPreviewBox;

// Loads a plug-in for an options dialog that is built the first time it is needed: the panel's
// company list and the preview follow at once, while the property lines and the notes are kept
// until the dialog's list and notes box are there to show them.
class DeferredPluginHost : public PluginHost
{
public:
    DeferredPluginHost(SeirikenPreviewBox *picSeirikenPrev, QComboBox *combo1);
    ~DeferredPluginHost() override;

    // Fills the dialog's controls with what was kept; from then on they are written directly.
    void ShowIn(QListWidget *list1, QPlainTextEdit *txtPlginComment);

    int32_t GetPlgInfo(const std::string &path, PlgInfo &info) override;
    void SetPlgComment(const std::string &path) override;
    void SetCorpAddList(const std::string &path) override;
    void ClearList1() override;
    void AddList1Line(const std::string &line) override;
    void SizePreview(int32_t width, int32_t height) override;

private:
    SeirikenPreviewBox *m_preview;
    QComboBox *m_combo1;
    std::unique_ptr<QtPluginHost> m_shown;
    std::vector<std::string> m_lines;
    std::optional<QString> m_comment;
};

} // namespace fb
