// fbtool degit: draws digit displays to a PNG, to look at faces, sizes and alignment.
#include "Command.h"
#include "CommandParser.h"
#include "OffscreenApp.h"
#include "OptionValues.h"

#include "controls/M_Degit.h"
#include "resources/FontMap.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <iostream>
#include <stdexcept>
#include <vector>

namespace {

// A whole number in 16-bit range becomes a number, anything else stays text.
fb::DegitValue valueOf(const std::string &text)
{
    // The parse yields a long, so the 16-bit range is tested before the cast. "-5" becomes the
    // number -5, while "40000" is a whole number above 32767 and therefore goes to the display as
    // text.
    const std::optional<long> value = fb::tool::WholeNumber(text);
    if (value && *value >= INT16_MIN && *value <= INT16_MAX)
        return static_cast<int16_t>(*value);
    return text;
}

// The settings shared by the displays of one sheet. The initial values are what an absent option
// leaves in place, and addOptions repeats them in brackets in its help texts, so the two have to
// change together.
struct DegitLook
{
    int16_t keta = 4, size = 0, style = 0, zeroMode = 0, fill = 0, shift = 0, zoom = 1;
};

void addOptions(fb::tool::CommandParser &parser)
{
    parser.AddOption("keta", "N", "The number of digits, 1 to 15 (4).");
    parser.AddOption("size", "0-3", "The size class of the digits (0).");
    parser.AddOption("style", "0-2", "The face: classic, modern or mini (0).");
    parser.AddOption("zero", "0-3", "The zero mode (0).");
    parser.AddOption("fill", "N", "The fill-zero count, 0 to 15 (0).");
    parser.AddOption("shift", "N", "The shift, 0 to 14 (0).");
    parser.AddOption("zoom", "N", "The picture enlarged N times, 1 to 16 (1).");
}

// Writes to value only when the option was given, so the caller's default survives otherwise. The
// widest range passed in is 1 to 16, so the cast to 16 bits loses nothing.
void takeNumber(const fb::tool::CommandParser &parser, const std::string &name, int low, int high,
                int16_t &value)
{
    std::string text;
    if (parser.Take(name, text))
        value = static_cast<int16_t>(fb::tool::WholeNumberOption("--" + name, text, low, high));
}

DegitLook lookOf(const fb::tool::CommandParser &parser)
{
    DegitLook look;
    // The bounds here are those the help texts in addOptions state; a changed limit belongs in
    // both places.
    takeNumber(parser, "keta", 1, 15, look.keta);
    takeNumber(parser, "size", 0, 3, look.size);
    takeNumber(parser, "style", 0, 2, look.style);
    takeNumber(parser, "zero", 0, 3, look.zeroMode);
    takeNumber(parser, "fill", 0, 15, look.fill);
    takeNumber(parser, "shift", 0, 14, look.shift);
    takeNumber(parser, "zoom", 1, 16, look.zoom);
    return look;
}

// One display per value, stacked with a one-pixel gap.
QImage sheetOf(const DegitLook &look, const std::vector<std::string> &values)
{
    std::vector<QImage> rows;
    for (const std::string &text : values) {
        // A new control for each value, so nothing set or drawn for one row carries over to the
        // next. The value is set after the look.
        fb::M_Degit degit;
        degit.SetKeta(look.keta);
        degit.SetDegitSize(look.size);
        degit.SetDegitStyle(look.style);
        degit.SetZeroMode(look.zeroMode);
        degit.SetFillZero(look.fill);
        degit.SetShift(look.shift);
        degit.SetValue(valueOf(text));
        QImage row = degit.grab().toImage();
        row.setDevicePixelRatio(1); // keep every device pixel, as a screen at that scale shows it
        rows.push_back(row);
    }
    // The first row's size sets the width and the row pitch for the whole sheet. front() needs at
    // least one row, which render ensures by refusing an empty list of values.
    const QSize cell = rows.front().size();
    // The gap follows each row but the last, hence the final -1: three rows 20 pixels high give 21
    // * 3 - 1 = 62, with rows starting at 0, 21 and 42.
    QImage sheet(cell.width(), (cell.height() + 1) * int(rows.size()) - 1, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    {
        // The inner block ends the painter before the sheet is scaled and reassigned, as an image
        // should not be replaced while a painter is active on it.
        QPainter painter(&sheet);
        for (size_t i = 0; i < rows.size(); ++i)
            painter.drawImage(0, int(i) * (cell.height() + 1), rows[i]);
    }
    // Enlarging comes last, so the gaps grow with the digits: a sheet 40 by 62 at zoom 4 becomes
    // 160 by 248. The fast transformation takes the nearest pixel and so keeps hard edges, where
    // smoothing would blur them.
    if (look.zoom > 1)
        sheet
            = sheet.scaled(sheet.size() * look.zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return sheet;
}

int render(const std::vector<std::string> &args)
{
    const char *const usage = "usage: fbtool degit render OUT.png [options] VALUE...";
    fb::tool::CommandParser parser("degit render",
                                   "Draws one digit display per value, stacked, to a PNG.");
    addOptions(parser);
    parser.AddArgument("OUT.png", "The picture to write.");
    parser.AddArgument("VALUE", "A number, or text (\"\" for blank, 888 for lit).", "VALUE...");
    if (!parser.Parse(args))
        return 0;
    const DegitLook look = lookOf(parser);
    const std::vector<std::string> arguments = parser.Arguments();
    if (arguments.empty())
        throw std::invalid_argument(usage);
    // The first argument is the file and the rest are values. Words such as -5 arrive here as
    // values too, because the parser treats words that are not its own options as arguments.
    const std::string out = arguments[0];
    const std::vector<std::string> values(arguments.begin() + 1, arguments.end());
    if (values.empty())
        throw std::invalid_argument("give at least one VALUE (\"\" for blank, 888 for lit)");

    // Has to exist before sheetOf builds its widgets; the command line is fully checked by then.
    const fb::tool::OffscreenApp app;
    const QImage sheet = sheetOf(look, values);
    if (!sheet.save(QString::fromStdString(out))) {
        std::cerr << "fbtool degit: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

int run(const std::vector<std::string> &args)
{
    if (fb::tool::GroupHelp(args, "degit"))
        return 0;
    if (args.empty() || args[0] != "render")
        throw std::invalid_argument("usage: fbtool degit render OUT.png [options] VALUE...");
    return render({args.begin() + 1, args.end()});
}

const fb::tool::CommandRegistration reg {
    {"degit",
     "  fbtool degit render OUT.png [--keta N] [--size 0-3] [--style 0-2] [--zero 0-3]\n"
     "        [--fill N] [--shift N] [--zoom N] VALUE...   one digit display per value\n",
     run}};

} // namespace
