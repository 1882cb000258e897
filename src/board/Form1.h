#pragma once

#include "controls/BoardLook.h"
#include "route/BoardView.h"
#include "settings/Settings.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QLabel;

namespace fb {

class ChimeiCtl_B;
class M_Degit;
class Clock;
class MsgBox;

// The fare board: the panel picture, 40 ticket-number labels over 40 fare digits, the
// stop-name display and a hidden two-digit clock. Borderless; dragged by its face.
class Form1 : public QWidget, public BoardView
{
    Q_OBJECT
public:
    Form1(MsgBox &msgBox, const Clock &clock, QWidget *parent = nullptr);
    // With the face picture (imgRes[0]) given: a caller that decodes the built-in one itself,
    // meanwhile, passes an empty picture and sets imgRes[0] before the board is used.
    Form1(MsgBox &msgBox, const Clock &clock, QImage facePicture, QWidget *parent = nullptr);

    std::array<M_Degit *, 41> Degit {};
    std::array<QLabel *, 41> lblSeiriNum {};
    std::array<M_Degit *, 2> TimeDegit {};
    ChimeiCtl_B *ChimeiCtl = nullptr;
    QTimer Timer1;
    std::array<QImage, 3> imgRes; // picture stores of the three backlight states

    // The window's picture, drawn at its own size from the top-left.
    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return m_picture; }

    // The look of every display and of the built-in face; a user's picture stays as it is.
    void SetLook(BoardLook look);
    BoardLook Look() const { return m_look; }

    void DegitStyleSet();
    void SeirikenNumSet(int16_t style, int16_t zeroFill);
    void SetTicketNumberColor(ColorRef color);
    void SetTicketNumbersVisible(bool visible);

    // Position in twips, as the settings file keeps it.
    void GetFormInfo(int32_t &left, int32_t &top) const;
    void SetFormInfo(int32_t left, int32_t top);
    // The board keeps no region handle, so there is nothing to free.
    void DeleteRgn() { }

    // The window disabled while a per-digit dialog is open (the control panel).
    void SetControlPanel(QWidget *panel) { m_controlPanel = panel; }
    void Degit_DblClick(int index);

    // Starts the window manager's move of the board; tests watch it instead.
    void SetMoveStarter(std::function<void()> starter) { m_moveStarter = std::move(starter); }

    // The value last written to Degit(index), 1..40, by the refresh or the lamp test's end;
    // unlike Degit(index).Value it survives the blanking of display clear.
    const DegitValue &WrittenValue(int16_t index) const
    {
        return m_written.at(static_cast<size_t>(index));
    }

    // What a clock tick shows for a time of day "hh:mm:ss".
    void ShowTimeOfDay(const std::string &hhmmss);

    // BoardView
    void SetDegitValue(int16_t index, const DegitValue &value) override;
    void ResetDegit(int16_t index, bool lit) override;
    void SetChimei(const std::string &text) override;
    void SetClockTimerEnabled(bool enabled) override;
    bool ClockVisible() const override;
    void SetTimeDegitValue(int16_t index, const DegitValue &value) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void Timer1_Timer();

    MsgBox &m_msgBox;
    const Clock &m_clock;
    QImage m_picture;
    bool m_builtInFace = false;
    BoardLook m_look = BoardLook::Lcd;
    QImage m_drawnFace; // the built-in face drawn at the scale and in the look last shown
    QWidget *m_controlPanel = nullptr;
    std::function<void()> m_moveStarter;
    std::array<DegitValue, 41> m_written {};
};

} // namespace fb
