/*
 * Connects the plug-in loading calls to the real widgets. The calls that take a path are handed to
 * the companion library, two of them with the widget to fill, while the others act on the list and
 * the preview box directly.
 */
#include "preview/QtPluginHost.h"

#include "companion/Kel4.h"
#include "preview/SeirikenPreviewBox.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

namespace fb {

QtPluginHost::QtPluginHost(QListWidget *list1, QPlainTextEdit *txtPlginComment,
                           SeirikenPreviewBox *picSeirikenPrev, QComboBox *combo1)
    : m_list1(list1)
    , m_comment(txtPlginComment)
    , m_preview(picSeirikenPrev)
    , m_combo1(combo1)
{ }

int32_t QtPluginHost::GetPlgInfo(const std::string &path, PlgInfo &info)
{
    return Kel4_GetPlgInfo(path, info);
}

void QtPluginHost::SetPlgComment(const std::string &path)
{
    Kel4_SetPlgComment(path, m_comment);
}

void QtPluginHost::SetCorpAddList(const std::string &path)
{
    Kel4_SetCorpAddList(path, m_combo1);
}

void QtPluginHost::ClearList1()
{
    m_list1->clear();
}

void QtPluginHost::AddList1Line(const std::string &line)
{
    // fromStdString decodes UTF-8, the encoding in which PlgInfoLines builds its lines.
    m_list1->addItem(QString::fromStdString(line));
}

void QtPluginHost::SizePreview(int32_t width, int32_t height)
{
    m_preview->SizePreview(width, height);
}

} // namespace fb
