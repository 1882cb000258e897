/*
 * Converts a board look to its name and back; names must match exactly, so "LED" gives no look.
 */
#include "controls/BoardLook.h"

namespace fb {

const char *BoardLookName(BoardLook look)
{
    return look == BoardLook::Led ? "led" : "lcd";
}

std::optional<BoardLook> BoardLookNamed(const std::string &name)
{
    if (name == "lcd")
        return BoardLook::Lcd;
    if (name == "led")
        return BoardLook::Led;
    return std::nullopt;
}

} // namespace fb
