#include "Program.h"

#include "app/InstallPaths.h"
#include "app/TripPlayer.h"
#include "board/Form1.h"
#include "board/ScaledBoard.h"
#include "panel/PanelKeys.h"
#include "panel/PanelPlacement.h"
#include "panel/frmCtl.h"
#include "platform/ExecutablePath.h"
#include "route/RouteOperation.h"
#include "settings/SampleSettings.h"
#include "sound/SilentAudioOut.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <filesystem>

#include <algorithm>
#include <cstdio>

namespace fb {

Program::Program(ProgramOptions options, SessionSeams seams)
    : m_options(std::move(options))
    , m_screenArea([](const QPoint &at) {
        const QScreen *screen = QGuiApplication::screenAt(at);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    })
{
    if (m_options.noSound) {
        m_silence = std::make_unique<SilentAudioOut>(m_clock);
        seams.audioOut = m_silence.get();
    }
    m_installedSample = InstalledSampleFolder(ExecutableDir());
    if (m_options.startTime && !seams.clock) {
        m_shiftedClock = std::make_unique<ShiftedClock>(*m_options.startTime);
        seams.clock = m_shiftedClock.get();
    }
    if (!m_options.settingsFile.isEmpty())
        seams.iniPath = m_options.settingsFile.toStdString();
    else if (seams.iniPath.empty())
        seams.iniPath = DefaultSettingsFile();
    // The user's own folder for the settings may not exist yet when the file is first saved.
    QDir().mkpath(QFileInfo(QString::fromStdString(seams.iniPath)).absolutePath());
    // A lock file of its own: the settings file is replaced by a rename, and on a first start
    // it is not there yet.
    m_settingsLock = std::make_unique<FileLock>(seams.iniPath + ".lock");
    m_session = std::make_unique<Session>(seams);
    makePlayer(seams.clock ? *seams.clock : m_clock);

    // Made before the start-up shows the board, which then stays off the screen.
    if (m_options.scale > 1 || m_options.fullScreen) {
        m_enlarged = std::make_unique<ScaledBoard>(m_session->Board(), m_options.scale);
        m_session->Panel().Keys().AddWindow(m_enlarged.get());
        m_session->Panel().Placement().SetBoardFrame(
            [view = m_enlarged.get()] { return view->frameGeometry(); });
        // The panel belongs to the board's window, so that it stays above it, full screen too;
        // the window manager learns it when the panel is first shown.
        m_enlarged->winId();
        m_session->Panel().winId();
        m_session->Panel().windowHandle()->setTransientParent(m_enlarged->windowHandle());
    }
    for (QWidget *window :
         {static_cast<QWidget *>(&m_session->Panel()), static_cast<QWidget *>(&m_session->Board()),
          static_cast<QWidget *>(m_enlarged.get())}) {
        if (window) {
            QObject::connect(new QShortcut(QKeySequence(Qt::Key_F12), window),
                             &QShortcut::activated, window, [this] { togglePanel(); });
            QObject::connect(new QShortcut(QKeySequence(Qt::Key_P), window), &QShortcut::activated,
                             window, [this] { m_player->TogglePause(); });
        }
    }
}

void Program::makePlayer(const Clock &clock)
{
    m_playerTimer.setSingleShot(true);
    m_player = std::make_unique<TripPlayer>(
        *m_session, clock, [this](std::chrono::milliseconds after) { m_playerTimer.start(after); },
        [](const std::string &line) { std::fprintf(stderr, "fareboard: %s\n", line.c_str()); });
    QObject::connect(&m_playerTimer, &QTimer::timeout, [this] { m_player->Poll(); });
    m_playerListener = m_session->Operation().AddBoardChanged([this] { m_player->BoardChanged(); });
}

Program::~Program()
{
    m_session->Operation().RemoveBoardChanged(m_playerListener);
}

void Program::Start()
{
    // Shown before the panel, so that the window manager knows the window the panel belongs to.
    if (m_enlarged)
        m_enlarged->show();
    std::error_code ec;
    const bool firstStart = !std::filesystem::exists(m_session->SettingsFilePath(), ec);
    m_session->Start();
    if (m_options.look)
        m_session->Board().SetLook(*m_options.look);
    if (m_settingsLock->Taken() == FileLock::State::HeldElsewhere)
        saySettingsInUse();
    useInstalledSample(firstStart);
    if (!m_options.dataDir.isEmpty())
        m_session->UseDataFoldersForThisRun(m_options.dataDir.toStdString());
    if (m_enlarged) {
        fitEnlargedBoard();
        if (m_options.fullScreen) {
            m_enlarged->SetFullScreen(true);
            // Wherever it stood, the panel would cover the board: F12 shows it.
            m_session->Panel().hide();
        } else if (m_enlarged->WindowScale() > 1) {
            m_session->Panel().Placement().PlaceClearOfEnlargedBoard();
        }
    }
    if (m_options.play)
        QTimer::singleShot(0, &m_session->Panel(), [this] { m_player->Play(m_options.trip); });
    else if (!m_options.route.isEmpty())
        QTimer::singleShot(0, &m_session->Panel(), [this] { typeRoute(); });
}

// An installed copy starts as a build does: on the first start the sample's own settings, its
// chimes and ticket, and later its folders while none are chosen.
void Program::useInstalledSample(bool firstStart)
{
    if (m_installedSample.empty())
        return;
    if (firstStart) {
        m_session->ApplyFirstSettings(
            SampleSettings(m_installedSample, m_session->OptionValues().TicketFixedDate));
    } else if (m_session->OptionValues().FareDataDir.empty()
               && m_session->OptionValues().TapeDataDir.empty()) {
        m_session->SetDataFolders(m_installedSample);
    }
}

void Program::saySettingsInUse()
{
    // The one that quits last would write over what the other saved.
    m_session->SetSavingSettings(false);
    const std::string name = ExecutableBaseName();
    m_session->Messages().Show("この設定ファイルは、ほかに起動している" + name
                                   + "が使っています。\r\n" + m_session->SettingsFilePath()
                                   + "\r\nこの" + name
                                   + "で変えた設定は、終了しても保存されません。",
                               name, MsgIcon::Exclamation, MsgButtons::Ok);
}

void Program::typeRoute()
{
    // As an operator types it: 系統, the digits, 区間, the digits, リセット.
    frmCtl &panel = m_session->Panel();
    auto key = [&panel](int index) { panel.Operate({OperatorAction::Kind::KeypadKey, index}); };
    key(10);
    for (const QChar c : m_options.route)
        key(c.digitValue());
    key(11);
    for (const QChar c : m_options.section)
        key(c.digitValue());
    panel.Operate({OperatorAction::Kind::RouteSet, 1});
}

void Program::fitEnlargedBoard()
{
    // Where the settings put the board, and so on the screen it is on.
    const QPoint at = m_session->Board().pos();
    const QRect area = m_screenArea(at);
    if (area.isEmpty()) {
        m_enlarged->move(at);
        return;
    }
    const QSize board = m_session->Board().size();
    const int asked = m_enlarged->WindowScale();
    const int fits = std::min(asked, ScaledBoard::FullScreenScale(board, area.size()));
    if (fits < asked) {
        std::fprintf(stderr,
                     "fareboard: the board at scale %d (%d x %d) does not fit the screen's %d x %d;"
                     " shown at scale %d\n",
                     asked, board.width() * asked, board.height() * asked, area.width(),
                     area.height(), fits);
        m_enlarged->SetWindowScale(fits);
    }
    QRect window(at, m_enlarged->size());
    window.moveLeft(
        std::max(area.left(), std::min(window.left(), area.right() + 1 - window.width())));
    window.moveTop(
        std::max(area.top(), std::min(window.top(), area.bottom() + 1 - window.height())));
    m_enlarged->move(window.topLeft());
}

void Program::togglePanel()
{
    frmCtl &panel = m_session->Panel();
    panel.setVisible(!panel.isVisible());
    if (!panel.isVisible())
        return;
    panel.raise();
    // Back from the whole screen, the panel's place may lie over the enlarged window.
    if (m_enlarged && !m_enlarged->FullScreen() && m_enlarged->WindowScale() > 1
        && panel.frameGeometry().intersects(m_enlarged->frameGeometry()))
        panel.Placement().PlaceClearOfEnlargedBoard();
}

} // namespace fb
