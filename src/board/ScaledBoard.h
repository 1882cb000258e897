#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace fb {

class Form1;

// The fare board enlarged: a borderless window of its own that shows Form1 drawn at a whole
// scale (the dots of the stop name by whole dots, the digits from their fonts), or the whole
// screen with the board at the largest whole scale that fits, centred on black. The board
// itself stays at its own size, out of sight; presses, drags and double clicks here reach it
// at its own coordinates, and its place follows this window's.
class ScaledBoard : public QWidget
{
public:
    // scale 1..4, the scale of the window (full screen chooses its own).
    ScaledBoard(Form1 &board, int scale);
    ~ScaledBoard() override;

    void SetFullScreen(bool on);
    // The scale of the window, 1..4, as the constructor takes it.
    void SetWindowScale(int scale);
    int WindowScale() const { return m_windowScale; }
    bool FullScreen() const { return m_fullScreen; }
    // The scale the board is drawn at now.
    int Scale() const { return m_shownScale; }
    // The board's rectangle inside this window.
    QRect BoardArea() const;
    // A point of this window in the board's own coordinates.
    QPoint ToBoard(const QPoint &at) const;

    // The stop name went to the window past this view's picture, which then draws it anew
    // before it next shows that part.
    void StripShownDirectly() { m_stripShown = true; }

    // The largest whole scale at which board fits into screen; 1 when even that does not fit.
    static int FullScreenScale(const QSize &board, const QSize &screen);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sends the press, release, move or double click to the board's widget under it.
    void forward(QMouseEvent *event);
    void fitToScreen();
    // Follows the board's paints, by which it tells what changed.
    void watch(QWidget *widget);

    Form1 &m_board;
    int m_windowScale;
    int m_shownScale;
    bool m_fullScreen = false;
    QImage m_picture; // the board as last drawn, at the scale shown
    bool m_stale = true; // draw it all anew
    QRegion m_changed; // what the board repainted since, in its own pixels
    bool m_rendering = false;
    bool m_syncing = false;
    bool m_boardPainted = false;
    bool m_stripShown = false;
    QPointer<QWidget> m_mouseTarget; // the widget a press went to, for its move and release
};

} // namespace fb
