/*
 * Declares the widget-backed PluginHost, which holds pointers to the four controls it works on.
 */
#pragma once

#include "preview/PluginHost.h"

// Qt's classes are declared outside fb; inside it they would name different types.
class QComboBox;
class QListWidget;
class QPlainTextEdit;

namespace fb {

class SeirikenPreviewBox;

// Loads a plug-in through the companion library into the options dialog and the pane.
class QtPluginHost : public PluginHost
{
public:
    QtPluginHost(QListWidget *list1, QPlainTextEdit *txtPlginComment,
                 SeirikenPreviewBox *picSeirikenPrev, QComboBox *combo1);

    int32_t GetPlgInfo(const std::string &path, PlgInfo &info) override;
    void SetPlgComment(const std::string &path) override;
    void SetCorpAddList(const std::string &path) override;
    void ClearList1() override;
    void AddList1Line(const std::string &line) override;
    void SizePreview(int32_t width, int32_t height) override;

private:
    // Held but never deleted here, so the widgets must stay alive as long as calls are made.
    QListWidget *m_list1;
    QPlainTextEdit *m_comment;
    SeirikenPreviewBox *m_preview;
    QComboBox *m_combo1;
};

} // namespace fb
