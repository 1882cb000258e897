// fbtool chimei: renders the stop-name display to a picture.
#include "Command.h"
#include "OffscreenApp.h"

#include "controls/ChimeiCtl_B.h"
#include "platform/Clock.h"
#include "resources/FontMap.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <iostream>
#include <memory>
#include <stdexcept>

namespace {

// std::stoi stops at the first character it cannot use, so "12x" leaves used at 2 of 3 and is
// refused here. Text that does not start with a number throws from std::stoi itself, without
// naming the option.
int toInt(const std::string &text, const char *what)
{
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size())
        throw std::invalid_argument(std::string("bad ") + what + ": " + text);
    return value;
}

int run(const std::vector<std::string> &arguments)
{
    std::vector<std::string> args = arguments;
    std::string value;
    int advanceMs = 0, mode = 2, fontMode = 0, scale = 1;
    if (fb::tool::TakeOption(args, "--advance", value))
        advanceMs = toInt(value, "--advance");
    if (fb::tool::TakeOption(args, "--mode", value))
        mode = toInt(value, "--mode");
    if (fb::tool::TakeOption(args, "--font-mode", value))
        fontMode = toInt(value, "--font-mode");
    if (fb::tool::TakeOption(args, "--scale", value))
        scale = toInt(value, "--scale");
    const bool bold = fb::tool::TakeFlag(args, "--bold");
    // Checked after the options are taken, so that just render, TEXT and OUT.png may be left,
    // wherever the options stood.
    if (args.size() != 3 || args[0] != "render" || scale < 1 || scale > 8)
        throw std::invalid_argument("usage: fbtool chimei render TEXT OUT.png [options]");

    // Qt needs its application object before the first widget is made, so this comes ahead of
    // chimei and outlives it.
    const fb::tool::OffscreenApp app(scale);

    const fb::SystemClock clock;
    fb::ChimeiCtl_B chimei(clock);
    // As on the board.
    chimei.SetForeColor(8438015);
    chimei.SetMode(static_cast<int16_t>(mode));
    chimei.SetFontMode(static_cast<int16_t>(fontMode));
    chimei.SetFontBold(bold);
    chimei.SetChimei(QString::fromStdString(args[1]));
    // The text is set first, then its scrolling is moved on by the whole time in one call; nothing
    // waits for real time to pass.
    chimei.AdvanceScroll(advanceMs);
    const QPixmap picture = chimei.grab();
    if (!picture.save(QString::fromStdString(args[2]))) {
        std::cerr << "fbtool chimei: cannot write " << args[2] << "\n";
        return 1;
    }
    std::cout << "top " << chimei.StripTop() << (chimei.Scrolling() ? " scrolling" : " still")
              << "\n";
    return 0;
}

const fb::tool::CommandRegistration reg {
    {"chimei",
     "  fbtool chimei render TEXT OUT.png [--advance MS] [--mode N] [--font-mode N] [--bold]\n"
     "                [--scale N]\n",
     run}};

} // namespace
