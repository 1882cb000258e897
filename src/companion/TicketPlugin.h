#pragma once

#include "companion/TicketDescription.h"

#include <QImage>

#include <memory>
#include <string>

namespace fb {

// A ticket plug-in read from disk: its description and its background picture.
struct TicketPlugin
{
    TicketDescription description;
    QImage picture; // null when the description names none
};

// Reads the plug-in at path (UTF-8), or gives the reason it is refused. A plug-in is kept by
// path, modification time and size (its picture's too), so a board refresh reads nothing again.
std::shared_ptr<const TicketPlugin> LoadTicketPlugin(const std::string &path,
                                                     std::string *error = nullptr);

} // namespace fb
