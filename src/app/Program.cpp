#include "Program.h"

#include "app/InstallPaths.h"
#include "board/Form1.h"
#include "board/ScaledBoard.h"
#include "panel/PanelKeys.h"
#include "panel/PanelPlacement.h"
#include "panel/frmCtl.h"
#include "platform/ExecutablePath.h"
#include "sound/SilentAudioOut.h"

#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace fb {

Program::Program(ProgramOptions options, SessionSeams seams)
    : m_options(std::move(options))
{
    if (m_options.noSound) {
        m_silence = std::make_unique<SilentAudioOut>(m_clock);
        seams.audioOut = m_silence.get();
    }
    if (!m_options.settingsFile.isEmpty())
        seams.iniPath = m_options.settingsFile.toStdString();
    else if (seams.iniPath.empty())
        seams.iniPath = DefaultSettingsFile();
    // The user's own folder for the settings may not exist yet when the file is first saved.
    QDir().mkpath(QFileInfo(QString::fromStdString(seams.iniPath)).absolutePath());
    m_session = std::make_unique<Session>(seams);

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
        if (window)
            QObject::connect(new QShortcut(QKeySequence(Qt::Key_F12), window),
                             &QShortcut::activated, window, [this] { togglePanel(); });
    }
}

Program::~Program() = default;

void Program::Start()
{
    // Shown before the panel, so that the window manager knows the window the panel belongs to.
    if (m_enlarged)
        m_enlarged->show();
    m_session->Start();
    if (!m_options.dataDir.isEmpty()) {
        m_session->UseDataFoldersForThisRun(m_options.dataDir.toStdString());
    } else if (m_session->OptionValues().FareDataDir.empty()
               && m_session->OptionValues().TapeDataDir.empty()) {
        const std::string sample = InstalledSampleFolder(ExecutableDir());
        if (!sample.empty())
            m_session->SetDataFolders(sample);
    }
    if (m_enlarged) {
        // Where the settings put the board, and so on the screen it is on.
        m_enlarged->move(m_session->Board().pos());
        if (m_options.fullScreen)
            m_enlarged->SetFullScreen(true);
    }
    if (!m_options.route.isEmpty())
        QTimer::singleShot(0, &m_session->Panel(), [this] { typeRoute(); });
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

void Program::togglePanel()
{
    frmCtl &panel = m_session->Panel();
    panel.setVisible(!panel.isVisible());
    if (panel.isVisible())
        panel.raise();
}

} // namespace fb
