// fbtool chimei: renders the stop-name display to a picture.
#include "Command.h"
#include "CommandParser.h"
#include "OffscreenApp.h"
#include "OptionValues.h"

#include "controls/ChimeiCtl_B.h"
#include "platform/Clock.h"
#include "resources/FontMap.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// Draws one stop name on a display control and saves what it shows as a picture. Control passes
// from the registration at the end to run, which strips the word render, and on to render, which
// parses, sets up the control, lets the scroll run and grabs the result. Numeric options share one
// helper that hands back a fallback when the option is absent. Parsing comes before the
// application object because that object takes the scale.
int number(const fb::tool::CommandParser &parser, const std::string &name, int fallback,
           int low = std::numeric_limits<int>::min(), int high = std::numeric_limits<int>::max())
{
    std::string text;
    return parser.Take(name, text) ? fb::tool::WholeNumberOption("--" + name, text, low, high)
                                   : fallback;
}

int render(const std::vector<std::string> &args)
{
    fb::tool::CommandParser parser("chimei render",
                                   "Draws the stop-name display showing TEXT to a picture and "
                                   "prints where its strip stands.");
    parser.AddOption("advance", "MS", "Lets the scroll run MS milliseconds first.");
    parser.AddOption("mode", "N", "The display's mode (2).");
    parser.AddOption("font-mode", "N", "The font: 0 gothic, 1 mincho (0).");
    parser.AddFlag("bold", "Bold strokes.");
    parser.AddOption("scale", "N", "Draws at N times the size, 1 to 8 (1).");
    parser.AddArgument("TEXT", "The stop name.");
    parser.AddArgument("OUT.png", "The picture to write.");
    if (!parser.Parse(args))
        return 0;
    const int advanceMs = number(parser, "advance", 0);
    const int mode = number(parser, "mode", 2);
    const int fontMode = number(parser, "font-mode", 0);
    const int scale = number(parser, "scale", 1, 1, 8);
    const bool bold = parser.IsSet("bold");
    const std::vector<std::string> arguments = parser.Arguments();
    if (arguments.size() != 2)
        throw std::invalid_argument("usage: fbtool chimei render TEXT OUT.png [options]");

    // Made before the control, because a QWidget can only be built once a QApplication exists.
    const fb::tool::OffscreenApp app(scale);

    // Declared ahead of the control that receives it, so it is destroyed after the control.
    const fb::SystemClock clock;
    fb::ChimeiCtl_B chimei(clock);
    // As on the board.
    chimei.SetForeColor(8438015);
    chimei.SetMode(static_cast<int16_t>(mode));
    chimei.SetFontMode(static_cast<int16_t>(fontMode));
    chimei.SetFontBold(bold);
    chimei.SetChimei(QString::fromStdString(arguments[0]));
    // Runs after the text is set, so the milliseconds apply to this name; without --advance it is
    // called with 0.
    chimei.AdvanceScroll(advanceMs);
    // grab renders the widget into a pixmap without showing it. The save below gives no format, so
    // Qt picks one from the file name's suffix.
    const QPixmap picture = chimei.grab();
    if (!picture.save(QString::fromStdString(arguments[1]))) {
        std::cerr << "fbtool chimei: cannot write " << arguments[1] << "\n";
        return 1;
    }
    std::cout << "top " << chimei.StripTop() << (chimei.Scrolling() ? " scrolling" : " still")
              << "\n";
    return 0;
}

int run(const std::vector<std::string> &args)
{
    if (fb::tool::GroupHelp(args, "chimei"))
        return 0;
    if (args.empty() || args[0] != "render")
        throw std::invalid_argument("usage: fbtool chimei render TEXT OUT.png [options]");
    // Skipping the first word relies on the check above: with an empty args, begin() + 1 would be
    // past the end.
    return render({args.begin() + 1, args.end()});
}

const fb::tool::CommandRegistration reg {
    {"chimei",
     "  fbtool chimei render TEXT OUT.png [--advance MS] [--mode N] [--font-mode N] [--bold]\n"
     "                [--scale N]\n",
     run}};

} // namespace
