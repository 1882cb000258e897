/*
 * Passes plug-in output to the panel and the options dialog, whether or not the dialog exists yet.
 * Until ShowIn is called, property lines and notes collect in memory; afterwards the same calls go
 * to a QtPluginHost over the dialog's controls. The company list and the preview size bypass this
 * and act at once.
 */
#include "DeferredPluginHost.h"

#include "companion/Kel4.h"
#include "companion/TicketPlugin.h"
#include "preview/QtPluginHost.h"
#include "preview/SeirikenPreviewBox.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringList>

namespace fb {

DeferredPluginHost::DeferredPluginHost(SeirikenPreviewBox *picSeirikenPrev, QComboBox *combo1)
    : m_preview(picSeirikenPrev)
    , m_combo1(combo1)
{ }

DeferredPluginHost::~DeferredPluginHost() = default;

void DeferredPluginHost::ShowIn(QListWidget *list1, QPlainTextEdit *txtPlginComment)
{
    m_shown = std::make_unique<QtPluginHost>(list1, txtPlginComment, m_preview, m_combo1);
    for (const std::string &line : m_lines)
        list1->addItem(QString::fromStdString(line));
    if (m_comment)
        txtPlginComment->setPlainText(*m_comment);
    // The kept copies are finished with: once m_shown is set, no call reads or adds to them.
    m_lines.clear();
    m_comment.reset();
}

int32_t DeferredPluginHost::GetPlgInfo(const std::string &path, PlgInfo &info)
{
    return Kel4_GetPlgInfo(path, info);
}

void DeferredPluginHost::SetPlgComment(const std::string &path)
{
    if (m_shown) {
        m_shown->SetPlgComment(path);
        return;
    }
    // As the notes box would take them: a plug-in that does not load leaves the last notes.
    const auto plugin = LoadTicketPlugin(path);
    if (!plugin)
        return;
    QStringList lines;
    for (const std::string &line : plugin->description.notes)
        lines << QString::fromStdString(line);
    // Notes "A" and "B" become "A", a line break and "B". A plug-in without notes still sets
    // m_comment, to an empty text, so ShowIn then empties the box.
    m_comment = lines.join(QLatin1Char('\n'));
}

void DeferredPluginHost::SetCorpAddList(const std::string &path)
{
    Kel4_SetCorpAddList(path, m_combo1);
}

void DeferredPluginHost::ClearList1()
{
    if (m_shown)
        m_shown->ClearList1();
    else
        m_lines.clear();
}

void DeferredPluginHost::AddList1Line(const std::string &line)
{
    if (m_shown)
        m_shown->AddList1Line(line);
    else
        m_lines.push_back(line);
}

void DeferredPluginHost::SizePreview(int32_t width, int32_t height)
{
    m_preview->SizePreview(width, height);
}

} // namespace fb
