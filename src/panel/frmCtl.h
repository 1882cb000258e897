#pragma once

#include "route/OperatorAction.h"
#include "route/OperatorQueue.h"
#include "route/PanelView.h"
#include "settings/IniImage.h"
#include "settings/Settings.h"

#include <QButtonGroup>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace fb {

class Clock;
class DataIo;
class Form1;
class MsgBox;
class PanelKeys;
class PanelPlacement;
class RouteOperation;
class SeirikenPreviewBox;
class SoundPlayer;
struct RouteState;

// What the control panel calls in the other parts of the system.
struct PanelServices
{
    Settings &settings;
    const DataIo &dataIo;
    const RouteState &route;
    SoundPlayer &sound;
    MsgBox &msgBox;
    const Clock &clock;
    std::function<void()> showOptions = {}; // the options dialog, modal
    std::function<void()> showVersion = {}; // the version dialog with the text of VersionText()
    std::function<void()> tapeNext = {};
    std::function<void()> tapeBack = {};
    std::function<void()> stopTape = {};
    std::function<void()> adjustVoice = {};
    std::function<int16_t()> tapeStepFlag = {}; // GetTapeStepFlag(GetTapePos())
    std::function<void()> releaseTts = {};
    std::function<void()> saveIni = {};
};

// The operator's control panel "集中操作盤": route entry, stepping, display clear, backlight,
// scroll sliders, late-night fare, announcement tape, options, version and the ticket pane.
class frmCtl : public QWidget, public PanelView
{
    Q_OBJECT
public:
    frmCtl(PanelServices services, Form1 &board, QWidget *parent = nullptr);
    void SetRouteOperation(RouteOperation *operation) { m_operation = operation; }

    // Runs action through the same handler as its control, or holds it until the action
    // running now has returned (OperatorQueue). Nothing happens where the control is
    // disabled when the action's turn comes; done learns which it was.
    void Operate(const OperatorAction &action, OperatorQueue::Done done = {});
    // Takes a turn of the queue for a source that does several actions as one, such as a
    // route typed on the keypad at once: run calls Perform() for each.
    void OperateTogether(OperatorQueue::Action run, OperatorQueue::Done done = {})
    {
        m_queue.Submit(std::move(run), std::move(done));
    }
    // Does action at once, inside the turn of one that runs; false where its control is
    // disabled.
    bool Perform(const OperatorAction &action) { return perform(action); }
    // The keys of the panel and the board; another window can be given them.
    PanelKeys &Keys() { return *m_keys; }
    // Where the panel goes on the screen once its frame is known.
    PanelPlacement &Placement() { return *m_placement; }
    // True while an operator action runs.
    bool Operating() const { return m_queue.Busy(); }
    // The control an action works, whose enabled state decides whether it runs.
    QWidget *ControlFor(const OperatorAction &action) const;
    // 1 when the keypad panel is in front, 0 for the list panel.
    int16_t FrontEntryPanel() const;

    // The board refresh.
    void DispData(int16_t stop);
    // The backlight switch for state index (0 OFF, 1 ON1, 2 ON2).
    void Option4_Click(int16_t index);
    int16_t SelectedBacklight() const;
    std::string RouteSetDate() const;
    std::string VersionText() const;

    // The saved state of the panel.
    CtrlDataInfo GetCtrlDataInfo() const;
    void SetPanelPosition(int32_t left, int32_t top);
    void SetScrollSpeed(int16_t value);
    void SetScrollWait(int16_t value);
    void SetHiddenEntryPanel(int16_t index) { HiddenEntryPanel = index; }
    void SetPreviewOpen(int16_t check);
    void SetLateNight(int16_t check);
    void SendEntryPanelToBack(int16_t index);

    // The ticket preview's picture box and company list.
    SeirikenPreviewBox *picSeirikenPrev = nullptr;
    QComboBox *Combo1 = nullptr;

    // PanelView
    std::string SelectedRouteDigits() const override;
    std::string SelectedSectionDigits() const override;
    std::string KeypadRouteText() const override;
    std::string KeypadSectionText() const override;
    bool LateNightChecked() const override;
    void SetControlsEnabled(PanelControls which, bool enabled) override;
    void SetTapeGroupCaption(const std::string &caption) override;

    // The controls, by their names.
    std::array<QFrame *, 2> Frame1 {};
    std::array<QListWidget *, 5> List2 {};
    std::array<QListWidget *, 3> List3 {};
    std::array<QPushButton *, 2> Command1 {};
    std::array<QLabel *, 3> Label2 {};
    std::array<QPushButton *, 12> CommandButton1 {};
    std::array<QPushButton *, 2> Command2 {};
    QPushButton *Check1 = nullptr;
    QGroupBox *grpM_Tape = nullptr;
    QPushButton *cmdTapeBack = nullptr;
    QPushButton *cmdTapeNext = nullptr;
    QPushButton *cmdTapeStop = nullptr;
    QPushButton *cmdTapeSet = nullptr;
    std::array<QPushButton *, 3> Option4 {};
    QFrame *Frame6 = nullptr;
    std::array<QLabel *, 2> Label1 {};
    std::array<QScrollBar *, 2> HScroll1 {};
    QCheckBox *Check2 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Check4 = nullptr;

    // Handlers, public so that tests drive the panel like an operator.
    void CommandButton1_Click(int index);
    void Command1_Click(int index);
    void Command2_Click(int index);
    void Check1_Click();
    void HScroll1_Change(int index);
    void Command4_Click();
    void Check4_Click();
    void cmdTapeNext_Click();
    void cmdTapeBack_Click();
    // Backspace on the keypad: the last digit of the current display goes, with the key sound.
    void KeypadBackspace();

    int16_t HiddenEntryPanel = 0;
    int16_t KeypadTarget = 0;

signals:
    // The close was confirmed and the shut-down steps ran: the program ends now.
    void shutDown();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildEntryPanels();
    void buildListPanel(QFrame *lists);
    void buildKeypadPanel(QFrame *keypad);
    void buildKeypadKeys(QFrame *keypad);
    void buildOperationControls();
    void buildStepButtons();
    void buildTapeGroup();
    void buildBacklightGroup();
    void buildScrollFrame();
    void buildLateNightBox();
    void buildPreviewPane();
    void showPreviewPane(bool open);
    void applyStyleSheets();
    void playEntrySound(int soundIndex);
    bool perform(const OperatorAction &action);

    PanelServices m_services;
    Form1 &m_board;
    RouteOperation *m_operation = nullptr;
    OperatorQueue m_queue;
    PanelKeys *m_keys = nullptr;
    PanelPlacement *m_placement = nullptr;
    QButtonGroup m_backlightGroup;
    QLabel *Label4 = nullptr;
    std::optional<QPoint> m_ownPlace; // the place restored from the settings
};

} // namespace fb
