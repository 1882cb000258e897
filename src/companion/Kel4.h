#pragma once

#include "companion/PlgInfo.h"
#include "companion/SystemTime.h"

#include <cstdint>
#include <string>

class QComboBox;
class QImage;
class QPlainTextEdit;
class QWidget;

namespace fb {

// The ticket plug-in bridge of the companion library. Paths and texts are UTF-8.

// 0 when path is no valid ticket plug-in; else info is filled and the result is 1.
int32_t Kel4_GetPlgInfo(const std::string &path, PlgInfo &info);
// Shows the plug-in's notes in txtPlginComment (nothing happens for an invalid plug-in).
void Kel4_SetPlgComment(const std::string &path, QPlainTextEdit *txtPlginComment);
// Adds the plug-in's company names to combo.
void Kel4_SetCorpAddList(const std::string &path, QComboBox *combo);
// Draws the ticket into canvas; an invalid plug-in draws nothing.
void Kel4_DrawSeiriken(const std::string &path, QImage &canvas, const std::string &stopName,
                       const std::string &date, const std::string &time, int32_t routeNo,
                       int16_t ticketNo, int16_t stop, int16_t company);

// A modal date dialog owned by owner. Non-zero when the operator confirmed a date: then
// wYear, wMonth, wDay and wDayOfWeek are filled. A date already in time is shown first.
int32_t Call_dlg111(QWidget *owner, SystemTime *time);

} // namespace fb
