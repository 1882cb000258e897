/*
 * Connects the ticket plug-ins to the widgets and the canvas of the caller, and offers a date
 * picker. Each Kel4 function asks LoadTicketPlugin for the plug-in at its path and keeps nothing
 * between calls, so they can be called in any order. When the plug-in cannot be loaded they return
 * without changing their target.
 */
#include "companion/Kel4.h"

#include "companion/TicketPainter.h"
#include "companion/TicketPlugin.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace fb {

// info is assigned only after a successful load, so on 0 it still holds what the caller put there.
int32_t Kel4_GetPlgInfo(const std::string &path, PlgInfo &info)
{
    const auto plugin = LoadTicketPlugin(path);
    if (!plugin)
        return 0;
    info = plugin->description.info;
    return 1;
}

void Kel4_SetPlgComment(const std::string &path, QPlainTextEdit *txtPlginComment)
{
    const auto plugin = LoadTicketPlugin(path);
    if (!plugin || !txtPlginComment)
        return;
    QStringList lines;
    for (const std::string &line : plugin->description.notes)
        lines << QString::fromStdString(line);
    txtPlginComment->setPlainText(lines.join(QLatin1Char('\n')));
}

void Kel4_SetCorpAddList(const std::string &path, QComboBox *combo)
{
    const auto plugin = LoadTicketPlugin(path);
    if (!plugin || !combo)
        return;
    // Names are appended after the entries already in the combo box; a caller that wants a fresh
    // list has to clear it first.
    for (const std::string &name : plugin->description.companies)
        combo->addItem(QString::fromStdString(name));
}

void Kel4_DrawSeiriken(const std::string &path, QImage &canvas, const std::string &stopName,
                       const std::string &date, const std::string &time, int32_t routeNo,
                       int16_t ticketNo, int16_t stop, int16_t company)
{
    const auto plugin = LoadTicketPlugin(path);
    if (!plugin || canvas.isNull())
        return;
    TicketPainter(*plugin).Paint(canvas, {stopName, date, time, routeNo, ticketNo, stop, company});
}

int32_t Call_dlg111(QWidget *owner, SystemTime *time)
{
    if (!time)
        return 0;
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("日付の選択"));
    dialog.setObjectName(QStringLiteral("dlg111"));
    auto *calendar = new QCalendarWidget(&dialog);
    calendar->setGridVisible(true);
    const QDate given(time->wYear, time->wMonth, time->wDay);
    // An all-zero time is no valid date, so the calendar then keeps its own default selection.
    if (given.isValid())
        calendar->setSelectedDate(given);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Activating a day, by a double click or the Enter key, confirms it just like OK.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // Only the date fields are written; the hour and the smaller units keep the caller's values.
    const QDate date = calendar->selectedDate();
    time->wYear = static_cast<uint16_t>(date.year());
    time->wMonth = static_cast<uint16_t>(date.month());
    time->wDay = static_cast<uint16_t>(date.day());
    time->wDayOfWeek = static_cast<uint16_t>(date.dayOfWeek() % 7); // Qt counts Sunday as 7
    return 1;
}

} // namespace fb
