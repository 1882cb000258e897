#pragma once

#include <optional>
#include <string>

namespace fb {

// How the board's displays are drawn: the liquid-crystal look of the design, or light-emitting
// segments and dots glowing on black. Layout, captions and colours chosen in the options are
// the same in both.
enum class BoardLook {
    Lcd,
    Led,
};

// "lcd" or "led", as the options file and the command lines write it.
const char *BoardLookName(BoardLook look);
std::optional<BoardLook> BoardLookNamed(const std::string &name);

} // namespace fb
