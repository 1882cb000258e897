// fbtool degit: draws digit displays to a PNG, to look at faces, sizes and alignment.
#include "Command.h"
#include "OffscreenApp.h"

#include "controls/M_Degit.h"
#include "resources/FontMap.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <iostream>
#include <stdexcept>
#include <vector>

namespace {

// Text such as "abc" and numbers too big for an int make std::stoi throw; used then goes back to
// 0, which does not match their length, so they get the same message as a value out of range. The
// callers' limits all fit 16 bits, so the cast at the end loses nothing.
int16_t number(const std::string &text, int low, int high, const char *what)
{
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception &) {
        used = 0;
    }
    if (used != text.size() || value < low || value > high)
        throw std::invalid_argument(std::string(what) + " must be a whole number from "
                                    + std::to_string(low) + " to " + std::to_string(high));
    return int16_t(value);
}

// A whole number in 16-bit range becomes a number, anything else stays text.
fb::DegitValue valueOf(const std::string &text)
{
    size_t used = 0;
    try {
        const int value = std::stoi(text, &used);
        // "40000" is a whole number but above 32767, so it stays text, as "12a" does. Empty text
        // makes std::stoi throw and stays text as well.
        if (used == text.size() && value >= INT16_MIN && value <= INT16_MAX)
            return int16_t(value);
    } catch (const std::exception &) { }
    return text;
}

int run(const std::vector<std::string> &arguments)
{
    std::vector<std::string> args = arguments;
    if (args.size() < 2 || args[0] != "render")
        throw std::invalid_argument("usage: fbtool degit render OUT.png [options] VALUE...");
    args.erase(args.begin());
    std::string option;
    int16_t keta = 4, size = 0, style = 0, zeroMode = 0, fill = 0, shift = 0, zoom = 1;
    if (fb::tool::TakeOption(args, "--keta", option))
        keta = number(option, 1, 15, "--keta");
    if (fb::tool::TakeOption(args, "--size", option))
        size = number(option, 0, 3, "--size");
    if (fb::tool::TakeOption(args, "--style", option))
        style = number(option, 0, 2, "--style");
    if (fb::tool::TakeOption(args, "--zero", option))
        zeroMode = number(option, 0, 3, "--zero");
    if (fb::tool::TakeOption(args, "--fill", option))
        fill = number(option, 0, 15, "--fill");
    if (fb::tool::TakeOption(args, "--shift", option))
        shift = number(option, 0, 14, "--shift");
    if (fb::tool::TakeOption(args, "--zoom", option))
        zoom = number(option, 1, 16, "--zoom");
    const std::string out = args[0];
    // With "render" erased and the options taken out, the picture's name comes first and every
    // word after it is a value.
    const std::vector<std::string> values(args.begin() + 1, args.end());
    if (values.empty())
        throw std::invalid_argument("give at least one VALUE (\"\" for blank, 888 for lit)");

    // Must exist before the first M_Degit, as Qt widgets need an application object.
    const fb::tool::OffscreenApp app;

    // One display per value, stacked with a one-pixel gap.
    std::vector<QImage> rows;
    for (const std::string &text : values) {
        // A new display for each value, so nothing of one row carries over to the next. The value
        // is set last, once all the settings it is drawn with are in place.
        fb::M_Degit degit;
        degit.SetKeta(keta);
        degit.SetDegitSize(size);
        degit.SetDegitStyle(style);
        degit.SetZeroMode(zeroMode);
        degit.SetFillZero(fill);
        degit.SetShift(shift);
        degit.SetValue(valueOf(text));
        QImage row = degit.grab().toImage();
        row.setDevicePixelRatio(1); // keep every device pixel, as a screen at that scale shows it
        rows.push_back(row);
    }
    // All rows are made with the same settings, so the first one's size is used for each.
    const QSize cell = rows.front().size();
    // Each row takes its height plus one pixel of gap, less the gap after the last: three rows of
    // 20 pixels give 21 * 3 - 1 = 62. The gaps show the black fill.
    QImage sheet(cell.width(), (cell.height() + 1) * int(rows.size()) - 1, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    {
        // The block ends the painter before sheet is replaced or saved below; an image must not be
        // reassigned while a painter is still active on it.
        QPainter painter(&sheet);
        for (size_t i = 0; i < rows.size(); ++i)
            painter.drawImage(0, int(i) * (cell.height() + 1), rows[i]);
    }
    // The fast transformation does no smoothing, so at zoom 4 each pixel becomes a sharp block of
    // 4 by 4 and single pixels can be counted.
    if (zoom > 1)
        sheet = sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!sheet.save(QString::fromStdString(out))) {
        std::cerr << "fbtool degit: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

const fb::tool::CommandRegistration reg {
    {"degit",
     "  fbtool degit render OUT.png [--keta N] [--size 0-3] [--style 0-2] [--zero 0-3]\n"
     "        [--fill N] [--shift N] [--zoom N] VALUE...   one digit display per value\n",
     run}};

} // namespace
