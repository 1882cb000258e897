// fbtool options: pictures of the options dialog's pages.
#include "Command.h"
#include "CommandParser.h"
#include "OffscreenApp.h"

#include "controls/M_Degit.h"
#include "platform/Clock.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtFolderOpener.h"
#include "platform/QtMsgBox.h"
#include "resources/FontMap.h"
#include "settings/frmOption.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>

#include <iostream>
#include <stdexcept>

namespace {

int shots(const std::vector<std::string> &given)
{
    fb::tool::CommandParser parser("options shots",
                                   "Writes pictures of the six pages of the options dialog into "
                                   "DIR.");
    parser.AddArgument("DIR", "The folder for the pictures, made when missing.");
    if (!parser.Parse(given))
        return 0;
    const std::vector<std::string> args = parser.Arguments();
    if (args.size() != 1)
        throw std::invalid_argument("usage: fbtool options shots DIR");
    std::string folderError;
    // The folder is made before the application and dialog, so a bad path fails early with no
    // window built.
    if (!fb::tool::MakeOutputFolder(args[0], folderError)) {
        std::cerr << "fbtool options: " << folderError << "\n";
        return 1;
    }
    // Must come before the dialog, since Qt widgets need a QApplication. Locals are destroyed in
    // reverse order, so the application and the objects passed to the dialog also outlast it.
    const fb::tool::OffscreenApp app;

    fb::Settings settings;
    fb::CustColors custom {};
    fb::QtFileDialogs dialogs;
    fb::QtFolderOpener opener;
    fb::QtMsgBox msgBox;
    fb::SystemClock clock;
    // The frames that only some choices show are on, so that every control is in the picture.
    settings.PanelAssignMode = 1;
    settings.UseTicketPreview = 1;
    // As the board's start-up leaves them.
    settings.AutoTicketNumbers = 1;
    settings.TicketNumberColor = {0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF};
    // The date is today's, so this part of the pictures can differ from one day to the next.
    settings.TicketFixedDate = fb::YearMonthDayText(clock.Now());
    fb::frmOption dialog(settings, custom, dialogs, opener, msgBox, clock);
    // The sample digit as the running program puts it there.
    auto *sample = new fb::M_Degit(dialog.SampleDigitHost());
    // Set before RefreshFromSettings, so that colours reported during the refresh already reach
    // the sample digit. The callback holds a plain pointer, so sample must live as long as the
    // callback can be called.
    dialog.sampleColorsChanged = [sample](fb::ColorRef back, fb::ColorRef unlit, fb::ColorRef lit) {
        sample->SetColors(back, unlit, lit);
        sample->SetValue(std::string("123"));
    };
    dialog.RefreshFromSettings();
    dialog.show();
    const QString folder = QString::fromStdString(args[0]);
    for (int i = 0; i < 6; ++i) {
        // The click switches pages as a user would, through the button's own signals. The events
        // are then processed so that pending layout and painting are done before the picture is
        // taken.
        dialog.Option1[i]->click();
        QApplication::processEvents();
        // Pages count from 0, so the files run from options-page0.png to options-page5.png.
        // QPixmap picks the PNG format from the file's ending.
        const QString file = QDir(folder).filePath(QStringLiteral("options-page%1.png").arg(i));
        // The first failed save ends the command with 1; pictures already written stay in the
        // folder.
        if (!dialog.grab().save(file)) {
            std::cerr << "cannot write " << file.toStdString() << "\n";
            return 1;
        }
        // Each path is printed only after its picture is saved, so standard output lists just the
        // files that were written.
        std::cout << file.toStdString() << "\n";
    }
    std::cout << "client area " << dialog.width() << " x " << dialog.height() << "\n";
    return 0;
}

int run(const std::vector<std::string> &args)
{
    if (fb::tool::GroupHelp(args, "options"))
        return 0;
    // The empty test comes first, so args[0] is read only when there is one. The last line of the
    // function relies on the same test for begin() + 1.
    if (args.empty() || args[0] != "shots")
        throw std::invalid_argument("usage: fbtool options shots DIR");
    return shots({args.begin() + 1, args.end()});
}

const fb::tool::CommandRegistration reg {
    {"options", "  fbtool options shots DIR   pictures of the six option pages\n", run}};

} // namespace
