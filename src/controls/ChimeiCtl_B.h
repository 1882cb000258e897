#pragma once

#include "base/ColorRef.h"
#include "controls/BoardLook.h"
#include "controls/ChimeiScroll.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

namespace fb {

class Clock;
class DirectStrip;

// The vertical dot-matrix stop-name display: each character (or pair of half-width
// characters) is a cell of 16 x 16 dots at a 2-pixel pitch; a name of seven cells or more
// scrolls upward, endlessly, until the next name.
class ChimeiCtl_B : public QWidget
{
    Q_OBJECT

public:
    // The scroll moves by the time the clock measures between timer ticks.
    explicit ChimeiCtl_B(const Clock &clock, QWidget *parent = nullptr);
    ~ChimeiCtl_B() override;

    void SetChimei(const QString &text);
    void DrawDot16(int32_t x, int32_t y, QString &text);
    void Refresh();

    ColorRef BackColor() const { return m_backColor; }
    void SetBackColor(ColorRef c);
    ColorRef ForeColor() const { return m_foreColor; }
    void SetForeColor(ColorRef c) { m_foreColor = c; }
    int16_t Speed() const { return m_speed; }
    void SetSpeed(int16_t v);
    int32_t ScrollStartWait() const { return m_scrollStartWait; }
    void SetScrollStartWait(int32_t ms);
    int16_t Mode() const { return m_mode; }
    void SetMode(int16_t v) { m_mode = v; }
    int16_t Appearance() const { return m_appearance; }
    void SetAppearance(int16_t v);
    int16_t FontMode() const { return m_fontMode; }
    void SetFontMode(int16_t v) { m_fontMode = v; }
    bool FontBold() const { return m_fontBold; }
    void SetFontBold(bool v) { m_fontBold = v; }
    // The design's dots on the strip's colour, or round glowing dots on black.
    BoardLook Look() const { return m_look; }
    void SetLook(BoardLook look);

    bool Scrolling() const { return m_scroll.active(); }
    double StripTop() const { return m_scroll.active() ? m_scroll.top() : 0.0; }
    QSize sizeHint() const override { return {35, 192}; }
    // The window the strip moves in; the control clips it at its own edges.
    QSize windowSize() const { return m_windowSize; }
    // The strip as drawn, one image pixel per screen pixel at scale 1.
    const QImage &strip() const { return m_strip; }

    // Where rows of a scroll go straight to the screen: the board's own window by default, an
    // enlarged board's window while it shows the board.
    void SetDirectStrip(std::unique_ptr<DirectStrip> direct);

    void AdvanceScroll(int ms);
    // Moves the scroll on by the time the clock has gone on since the last tick: what the
    // timer does, for a recorder that moves the clock itself.
    void Tick();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void clearStrip(int32_t height);
    void scheduleTick();
    void advance(double ms);
    void updateIfMoved();
    bool showDirect(int row);
    int paintedRow() const;
    // The part of the strip inside the window when its top stands at row.
    QRect visibleStrip(int row) const;
    // The strip as the look draws it at scale: the strip itself, enlarged by whole pixels, or
    // its dots drawn round.
    const QImage &stripAt(int scale);
    QImage ledStrip(int scale) const;
    QColor groundColour() const;

    ColorRef m_backColor = 8421504;
    ColorRef m_foreColor = 48895;
    int16_t m_speed = 5;
    int32_t m_scrollStartWait = 1500;
    int16_t m_mode = 2;
    int16_t m_appearance = 1;
    int16_t m_fontMode = 0;
    bool m_fontBold = false;

    QSize m_windowSize {36, 192};
    QImage m_strip;
    BoardLook m_look = BoardLook::Lcd;
    std::map<int, QImage> m_strips; // by scale, as the look draws it
    qint64 m_stripsSource = 0; // the strip they were drawn from
    ChimeiScroll m_scroll;
    QTimer m_timer;
    const Clock &m_clock;
    std::chrono::microseconds m_lastTick {};
    double m_longestTickMs = 0;
    int m_lastPaintedRow = 0;
    // Rows of a scroll go straight to the screen where the platform allows; the widget then
    // paints once at each pause, so that its backing store holds what the screen shows.
    std::unique_ptr<DirectStrip> m_direct;
    bool m_shownDirect = false;
};

} // namespace fb
