// fbtool panel: pictures of the control panel and of both windows after a route setting.
#include "Command.h"
#include "CommandParser.h"
#include "OffscreenApp.h"

#include "app/Session.h"
#include "board/Form1.h"
#include "panel/frmCtl.h"
#include "platform/ExecutablePath.h"
#include "resources/FontMap.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <iostream>
#include <stdexcept>

namespace {

// Drives a session's control panel offscreen through its own buttons and lists, and saves grabs of
// the panel, alone or joined with the board, into one folder. shots checks the arguments, makes
// the folder, points the settings at the sample and hands the session to takeShots. takeShots
// walks through the states in a fixed order, each building on the one before it. save tells of a
// failure by its return value, and takeShots gathers these, so that one failed picture gives exit
// status 1 without stopping the others.
bool save(const QPixmap &picture, const QString &folder, const char *name)
{
    const QString file = QDir(folder).filePath(QString::fromLatin1(name));
    if (!picture.save(file)) {
        std::cerr << "cannot write " << file.toStdString() << "\n";
        return false;
    }
    std::cout << file.toStdString() << "\n";
    return true;
}

// Each character picks the row of the list at the same position: "00012" puts the five lists on
// rows 0, 0, 0, 1 and 2. digits needs a character from '0' to '9' for each list.
void select(std::array<QListWidget *, 5> &lists, const char *digits)
{
    for (size_t i = 0; i < lists.size(); ++i)
        lists[i]->setCurrentRow(digits[i] - '0');
}

// The same for three lists: "005" selects rows 0, 0 and 5.
void select(std::array<QListWidget *, 3> &lists, const char *digits)
{
    for (size_t i = 0; i < lists.size(); ++i)
        lists[i]->setCurrentRow(digits[i] - '0');
}

// The board at the top left of a screen-coloured picture and the panel at its bottom right.
QPixmap boardAndPanel(QWidget &board, QWidget &panel)
{
    const QPixmap boardPicture = board.grab();
    const QPixmap panelPicture = panel.grab();
    // The height is the sum of both plus 20, so the two pictures cannot overlap. A board of 800 x
    // 300 and a panel of 500 x 200 give 800 x 520, with the panel drawn at 300, 320.
    QPixmap both(std::max(boardPicture.width(), panelPicture.width() + 200),
                 boardPicture.height() + panelPicture.height() + 20);
    both.fill(QColor(0, 96, 128));
    QPainter painter(&both);
    painter.drawPixmap(0, 0, boardPicture);
    painter.drawPixmap(both.width() - panelPicture.width(), both.height() - panelPicture.height(),
                       panelPicture);
    return both;
}

// The pictures of the panel and the board in their states, into folder.
bool takeShots(fb::Session &session, const QString &folder)
{
    fb::frmCtl &panel = session.Panel();
    fb::Form1 &board = session.Board();

    // click() sends the same signals as a press with the mouse, so the panel's own handlers run; a
    // disabled button ignores it.
    for (int key : {10, 1, 2, 11, 5})
        panel.CommandButton1[static_cast<size_t>(key)]->click();
    // Delivers the events the clicks have posted, so that updates still queued get into the
    // picture.
    QApplication::processEvents();
    bool ok = save(panel.grab(), folder, "panel-keypad.png");

    // Puts the lists in front for the next pictures; the argument 0 further down brings the keypad
    // back.
    panel.SendEntryPanelToBack(1);
    select(panel.List2, "00012");
    select(panel.List3, "005");
    // The rows are chosen before this click, which makes the route setting from them.
    panel.Command1[0]->click();
    QApplication::processEvents();
    // save stands left of && so that it runs even after an earlier failure; the other way round,
    // one failed picture would skip the rest.
    ok = save(panel.grab(), folder, "panel-lists.png") && ok;

    ok = save(boardAndPanel(board, panel), folder, "board-and-panel.png") && ok;

    // 表示消去 on, with the keypad in front: the board blank, the panel locked.
    panel.SendEntryPanelToBack(0);
    panel.Check1->click();
    QApplication::processEvents();
    ok = save(panel.grab(), folder, "panel-locked.png") && ok;
    ok = save(boardAndPanel(board, panel), folder, "board-and-panel-cleared.png") && ok;
    // The second click unticks the box again, so that the wide picture below is not taken of a
    // locked panel.
    panel.Check1->click();
    panel.SendEntryPanelToBack(1);

    panel.Check4->click();
    QApplication::processEvents();
    ok = save(panel.grab(), folder, "panel-wide.png") && ok;
    // Check4 stays ticked, so the panel size printed is the one in panel-wide.png.
    std::cout << "panel " << panel.width() << " x " << panel.height() << ", board " << board.width()
              << " x " << board.height() << "\n";
    return ok;
}

int shots(const std::vector<std::string> &given)
{
    fb::tool::CommandParser parser("panel shots",
                                   "Writes pictures of the control panel and the board after a "
                                   "route setting on the sample route into DIR.");
    parser.AddOption("sample", "SAMPLEDIR", "The sample's folder (required).");
    parser.AddArgument("DIR", "The folder for the pictures, made when missing.");
    if (!parser.Parse(given))
        return 0;
    std::string sample;
    const std::vector<std::string> args = parser.Arguments();
    if (!parser.Take("sample", sample) || args.size() != 1)
        throw std::invalid_argument("usage: fbtool panel shots DIR --sample SAMPLEDIR");
    std::string folderError;
    if (!fb::tool::MakeOutputFolder(args[0], folderError)) {
        std::cerr << "fbtool panel: " << folderError << "\n";
        return 1;
    }
    // Qt needs the application before any widget or pixmap. Declared ahead of the session, it is
    // also destroyed after it.
    const fb::tool::OffscreenApp app;

    // A settings file of its own, so that no file beside the tool is read or written.
    QTemporaryDir scratch;
    fb::SessionSeams seams;
    // scratch is declared before the session, so its folder is removed only once the session is
    // gone.
    seams.iniPath = QDir(scratch.path()).filePath(QStringLiteral("shots.in4")).toStdString();
    fb::Session session(seams);
    session.Start();
    // The fields are changed through this reference first; OptionsChanged follows, so that the
    // session acts on the complete set.
    fb::Settings &settings = session.OptionValues();
    settings.FareDataDir = sample;
    settings.TapeDataDir = sample;
    settings.UseTicketPreview = 1;
    settings.TicketPluginFile = fb::JoinFolder(sample, "plain.4SP");
    session.SetPlgin(settings.TicketPluginFile);
    session.OptionsChanged();
    return takeShots(session, QString::fromStdString(args[0])) ? 0 : 1;
}

int run(const std::vector<std::string> &args)
{
    if (fb::tool::GroupHelp(args, "panel"))
        return 0;
    if (args.empty() || args[0] != "shots")
        throw std::invalid_argument("usage: fbtool panel shots DIR --sample SAMPLEDIR");
    // args is not empty here, so begin() + 1 is valid; "shots" itself is dropped.
    return shots({args.begin() + 1, args.end()});
}

const fb::tool::CommandRegistration reg {
    {"panel",
     "  fbtool panel shots DIR --sample SAMPLEDIR   pictures of the panel and the board after a\n"
     "                                              route setting on the sample route\n",
     run}};

} // namespace
