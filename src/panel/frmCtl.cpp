/*
 * Turns what the operator does on the panel into calls on the route operation, the board, the
 * sound player and the services handed in. Entry digits are kept in the labels and lists
 * themselves, and the route operation reads them back through the PanelView methods. Stepping,
 * route setting and display clear are passed straight on, while backlight, scroll speed and the
 * preview are dealt with here. The state to be saved is gathered from the controls, with the
 * window's place converted between pixels and twips. Closing asks first, then releases and saves
 * before it signals the end.
 */
#include "frmCtl.h"

#include "board/ApiLib.h"
#include "board/BacklightMessage.h"
#include "board/Form1.h"
#include "board/PictureLoader.h"
#include "controls/ChimeiCtl_B.h"
#include "panel/PanelKeys.h"
#include "panel/PanelPlacement.h"
#include "panel/PanelStyle.h"
#include "platform/Clock.h"
#include "platform/ExecutablePath.h"
#include "platform/MsgBox.h"
#include "route/DataIo.h"
#include "route/RouteOperation.h"
#include "route/RouteState.h"
#include "route/SoundPlayer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace fb {

namespace {

// Window widths are outer widths; a fixed dialog frame adds 3 pixels on either side.
constexpr int FrameTwips = 90;
// Twips, outer width: less the frame's 90 and divided by 15, the narrow panel is 353 pixels inside
// and the wide one 594. ClientHeight has no frame in it and gives 173.
constexpr int NarrowWidth = 5385;
constexpr int WideWidth = 9000;
constexpr int ClientHeight = 2595;

// The keypad's keys: CommandButton1(0..9) are the digits, then "系統" and "区間".
constexpr int LastDigitKey = 9;
constexpr int RouteKey = 10;
// KeypadTarget: which display the digits go to.
constexpr int16_t TargetRoute = -1;
// Also the value KeypadTarget starts with, so digits go to the section display until the 系統 key is
// pressed.
constexpr int16_t TargetSection = 0;
// The most digits each display takes: a route number and a section.
constexpr int RouteDigits = 5;
constexpr int SectionDigits = 3;
// The year this program was first released: the version text's range starts there.
constexpr int FirstYear = 2026;

int clientPixels(int outerTwips)
{
    return (outerTwips - FrameTwips) / 15;
}

std::string selectedDigits(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? std::string() : items.first()->text().toStdString();
}

} // namespace

frmCtl::frmCtl(PanelServices services, Form1 &board, QWidget *parent)
    // A tool window: a fixed frame with a close box only, and no entry of its own in the task
    // bar, where the board stands for the program.
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
    , m_board(board)
{
    setWindowTitle(QStringLiteral("集中操作盤"));
    // Closing this window must not count as the last one closed and end the application; the end
    // goes through shutDown.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFont(PanelStyle::Font("ＭＳ Ｐゴシック", 9));
    setFixedSize(clientPixels(NarrowWidth), ClientHeight / 15);

    buildEntryPanels();
    buildOperationControls();
    buildPreviewPane();
    applyStyleSheets();
    m_keys = new PanelKeys(*this, m_board);
    // The board's frame is asked for at each placement, not stored, so a board that was moved or
    // resized meanwhile is taken as it then is.
    m_placement = new PanelPlacement(*this, [this] { return m_board.frameGeometry(); });

    // The board's caption names the model: the executable.
    m_board.setWindowTitle(QStringLiteral("ハルモアシステム - 型番:")
                           + QString::fromStdString(ExecutableBaseName()));
}

void frmCtl::DispData(int16_t stop)
{
    // The operation is handed in after construction by SetRouteOperation; until then this and the
    // other calls passed on to it do nothing.
    if (m_operation)
        m_operation->DispData(stop);
}

std::string frmCtl::RouteSetDate() const
{
    return m_operation ? m_operation->RouteSetDate() : std::string();
}

void frmCtl::playEntrySound(int soundIndex)
{
    m_services.sound.PlaySnd(m_services.settings.SelectSound[static_cast<size_t>(soundIndex)], "S1",
                             0, 0);
}

void frmCtl::CommandButton1_Click(int index)
{
    playEntrySound(1);
    if (index <= LastDigitKey) {
        const bool route = KeypadTarget == TargetRoute;
        QLabel *display = route ? Label2[0] : Label2[2];
        // A full display drops the digit, though the key sound has already played: after 12345 as
        // the route, a further 6 changes nothing.
        if (display->text().size() < (route ? RouteDigits : SectionDigits))
            display->setText(display->text() + QString::number(index));
    } else if (index == RouteKey) {
        // Choosing a target also empties its display, so typing starts anew; the other display
        // keeps its digits.
        KeypadTarget = TargetRoute;
        Label2[0]->clear();
    } else {
        KeypadTarget = TargetSection;
        Label2[2]->clear();
    }
}

void frmCtl::KeypadBackspace()
{
    playEntrySound(1);
    QLabel *display = KeypadTarget == TargetRoute ? Label2[0] : Label2[2];
    QString text = display->text();
    if (!text.isEmpty()) {
        text.chop(1);
        display->setText(text);
    }
}

void frmCtl::Command1_Click(int index)
{
    if (m_operation)
        m_operation->Command1_Click(static_cast<int16_t>(index));
}

void frmCtl::Command2_Click(int index)
{
    if (m_operation)
        m_operation->Command2_Click(static_cast<int16_t>(index));
}

void frmCtl::Check1_Click()
{
    if (m_operation)
        m_operation->Check1_Click(Check1->isChecked());
}

void frmCtl::HScroll1_Change(int index)
{
    Label1[static_cast<size_t>(index)]->setText(
        QString::number(HScroll1[static_cast<size_t>(index)]->value()));
    // Both values are sent whichever slider moved; index only picks the label to renew.
    m_board.ChimeiCtl->SetSpeed(static_cast<int16_t>(HScroll1[0]->value()));
    m_board.ChimeiCtl->SetScrollStartWait(HScroll1[1]->value());
}

void frmCtl::Command4_Click()
{
    // Neither window takes input while the options are open. Both are enabled again only after
    // showOptions returns, which is why it has to be modal.
    m_board.setEnabled(false);
    setEnabled(false);
    if (m_services.showOptions)
        m_services.showOptions();
    m_board.setEnabled(true);
    setEnabled(true);
    m_board.ChimeiCtl->SetChimei(QString());
    // The name shown is that of the row after the current stop: with CurStop at 3, row 4.
    m_board.ChimeiCtl->SetChimei(
        QString::fromStdString(m_services.dataIo.Row(m_services.route.CurStop + 1).Name));
}

void frmCtl::Check4_Click()
{
    // Works from the button's checked state, which must be set before the call. Only the width
    // changes, from 353 to 594 pixels and back.
    const bool open = Check4->isChecked();
    setFixedSize(clientPixels(open ? WideWidth : NarrowWidth), height());
    showPreviewPane(open);
    Check4->setText(open ? QStringLiteral("<<") : QStringLiteral(">>"));
    Check4->setToolTip(open ? QStringLiteral("整理券プレビューを隠します")
                            : QStringLiteral("整理券プレビューを開きます"));
}

void frmCtl::cmdTapeNext_Click()
{
    if (m_services.tapeNext)
        m_services.tapeNext();
    // The flag is read after the tape has moved, so it belongs to the new position. At 1 the stop
    // steps forward along with the tape.
    if (m_services.tapeStepFlag && m_services.tapeStepFlag() == 1)
        Command2_Click(1);
}

void frmCtl::cmdTapeBack_Click()
{
    if (m_services.tapeBack)
        m_services.tapeBack();
    if (m_services.tapeStepFlag && m_services.tapeStepFlag() == 1)
        Command2_Click(0);
}

int16_t frmCtl::SelectedBacklight() const
{
    if (Option4[0]->isChecked())
        return 0;
    // Anything but the first two counts as 2, even when no button is checked.
    return Option4[1]->isChecked() ? 1 : 2;
}

void frmCtl::Option4_Click(int16_t index)
{
    const Settings &s = m_services.settings;
    const size_t state = static_cast<size_t>(index);
    // Looked up first, as at() throws on a state out of range before the board is touched. The
    // colour is set at the end in every case, even when the operator's own picture is absent or
    // fails to load and the old one stays.
    const ColorRef color = s.TicketNumberColor.at(state);
    if (s.PanelAssignMode == 1 && s.PanelSource.at(state) == 1) {
        const std::string &path = s.UserPanelFile[state];
        if (FileExists(path)) {
            int error = 0;
            const QImage picture = PictureLoader::Load(QString::fromStdString(path), error);
            if (error == 0)
                m_board.SetPicture(picture);
            else
                m_services.msgBox.Show(BacklightErrorText(error), "エラー", MsgIcon::Critical,
                                       MsgButtons::Ok);
        }
    } else {
        // The built-in picture serves unless the assign mode and this state's source are both 1.
        m_board.SetPicture(m_board.imgRes.at(state));
    }
    m_board.SetTicketNumberColor(color);
}

std::string frmCtl::VersionText() const
{
    // A clock set before the first year still gives a range that ends with its year.
    const int year = m_services.clock.Now().year;
    // In 2028 this reads 2026-2028; with the clock at 2020 it reads 2020-2020.
    const std::string years
        = std::to_string(std::min(year, FirstYear)) + "-" + std::to_string(year);
    return "型番：" + ExecutableBaseName() + "\r\n" + "バージョン：" + FB_VERSION + "\r\n" + "\r\n"
        + "配布：fareboard プロジェクト\r\n" + "開発：fareboard 開発者一同 " + years + "\r\n";
}

CtrlDataInfo frmCtl::GetCtrlDataInfo() const
{
    CtrlDataInfo d;
    d.HiddenEntryPanel = HiddenEntryPanel;
    d.ScrollSpeed = HScroll1[0]->value();
    d.ScrollWait = HScroll1[1]->value();
    d.LateNightFare = Check2->isChecked() ? 1 : 0;
    d.PreviewOpen = Check4->isChecked() ? 1 : 0;
    // The inside of the window: its frame may not be known yet when the position is restored
    // at start-up, and a frame-based value would creep by the title bar's height every run.
    QPoint place = geometry().topLeft();
    // Where the program put the panel for an enlarged board is not the operator's place: the
    // one it had before is kept, until the operator drags it elsewhere.
    if (m_placement->ChosenPlace() == place)
        place = m_ownPlace ? *m_ownPlace : m_placement->CornerPlace();
    // Saved in twips, 15 to a pixel, the unit SetPanelPosition divides by: 100 pixels are saved as
    // 1500 and come back as 100.
    d.PanelLeft = place.x() * 15;
    d.PanelTop = place.y() * 15;
    return d;
}

void frmCtl::SetPanelPosition(int32_t left, int32_t top)
{
    // Kept as restored, even if KeepClearOfBoard then moves the window. GetCtrlDataInfo falls back
    // on it when the panel stands where the program put it for an enlarged board.
    m_ownPlace = QPoint(left / 15, top / 15);
    setGeometry(QRect(*m_ownPlace, size()));
    // Comes after setGeometry, because the placement starts from the geometry the window has at
    // that moment.
    m_placement->KeepClearOfBoard();
}

void frmCtl::SetScrollSpeed(int16_t value)
{
    HScroll1[0]->setValue(value);
}

void frmCtl::SetScrollWait(int16_t value)
{
    HScroll1[1]->setValue(value);
}

void frmCtl::SetPreviewOpen(int16_t check)
{
    Check4->setChecked(check != 0);
    // setChecked emits no clicked signal, so the handler is run by hand to set the width, the pane
    // and the button's text.
    Check4_Click();
}

void frmCtl::SetLateNight(int16_t check)
{
    Check2->setChecked(check != 0);
}

void frmCtl::SendEntryPanelToBack(int16_t index)
{
    QFrame *back = Frame1.at(static_cast<size_t>(index));
    back->lower();
    // Wholly covered by the other, it is hidden as well: nothing of it would show, and hidden
    // its controls are neither laid out nor drawn.
    QFrame *front = Frame1.at(static_cast<size_t>(1 - index));
    // The panels are a pair, so 1 - index is the other one: index 0 hides Frame1[0] and shows
    // Frame1[1]. HiddenEntryPanel is left to the caller.
    if (front->isHidden())
        front->show();
    back->hide();
}

bool frmCtl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 2; ++i) {
            if (watched == Frame1[static_cast<size_t>(i)]) {
                // A double click on a panel sends that panel back and brings up the other. The
                // index is noted because GetCtrlDataInfo saves it.
                HiddenEntryPanel = static_cast<int16_t>(i);
                SendEntryPanelToBack(HiddenEntryPanel);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCtl::closeEvent(QCloseEvent *event)
{
    // Ignored whatever the answer, so Qt never closes the window itself. After a yes the steps
    // below run in order, and shutDown comes last, once everything is released and saved.
    event->ignore();
    if (m_services.msgBox.Show("ハルモアを終了しますか？", "ハルモアの終了確認", MsgIcon::Question,
                               MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    m_board.ChimeiCtl->SetChimei(QString());
    m_board.DeleteRgn();
    m_services.sound.CloseSnd();
    if (m_services.releaseTts)
        m_services.releaseTts();
    if (m_services.saveIni)
        m_services.saveIni();
    emit shutDown();
}

std::string frmCtl::SelectedRouteDigits() const
{
    std::string digits;
    // The digits are joined in the order of the lists, and a list without a selection adds
    // nothing: 1, none, 3, none, none gives 13.
    for (const QListWidget *list : List2)
        digits += selectedDigits(list);
    return digits;
}

std::string frmCtl::SelectedSectionDigits() const
{
    std::string digits;
    for (const QListWidget *list : List3)
        digits += selectedDigits(list);
    return digits;
}

std::string frmCtl::KeypadRouteText() const
{
    return Label2[0]->text().toStdString();
}

std::string frmCtl::KeypadSectionText() const
{
    return Label2[2]->text().toStdString();
}

bool frmCtl::LateNightChecked() const
{
    return Check2->isChecked();
}

void frmCtl::SetControlsEnabled(PanelControls which, bool enabled)
{
    switch (which) {
    case PanelControls::EntryPanels:
        Frame1[0]->setEnabled(enabled);
        Frame1[1]->setEnabled(enabled);
        break;
    case PanelControls::Stepping:
        Command2[0]->setEnabled(enabled);
        Command2[1]->setEnabled(enabled);
        break;
    case PanelControls::DisplayClear:
        Check1->setEnabled(enabled);
        break;
    case PanelControls::TapeGroup:
        grpM_Tape->setEnabled(enabled);
        break;
    case PanelControls::TapeButtons:
        // A button's own state is apart from that of its group: it works only while both are
        // enabled, so TapeGroup can switch all off without losing what was set here.
        for (QPushButton *b : {cmdTapeBack, cmdTapeNext, cmdTapeStop, cmdTapeSet})
            b->setEnabled(enabled);
        break;
    case PanelControls::Frame6:
        Frame6->setEnabled(enabled);
        break;
    }
}

void frmCtl::SetTapeGroupCaption(const std::string &caption)
{
    grpM_Tape->setTitle(QString::fromStdString(caption));
}

} // namespace fb
