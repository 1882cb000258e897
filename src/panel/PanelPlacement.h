#pragma once

#include <QObject>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace fb {

// Where the control panel's frame goes, once the window manager has put a frame round it
// (its title bar is not known before): the panel's whole frame clear of the board and on
// the screen.
class PanelPlacement : public QObject
{
public:
    // boardFrame: the board's window on the screen, frame included.
    PanelPlacement(QWidget &panel, std::function<QRect()> boardFrame);

    // A first start: the bottom right corner of the screen, by the frame.
    void PlaceAtCorner() { request(true); }
    // A place restored for the inside: it stays, unless its frame would lie under the board.
    void KeepClearOfBoard() { request(false); }
    // For an enlarged board: a place that covers none of it where the screen has room (below
    // it, else beside it, else above it); else as KeepClearOfBoard.
    void PlaceClearOfEnlargedBoard() { request(false, true); }
    // The inside's top left where PlaceClearOfEnlargedBoard last put the panel, a place the
    // program chose rather than the operator.
    std::optional<QPoint> ChosenPlace() const { return m_chosen; }
    // Where PlaceAtCorner puts the inside, by the frame the panel has now.
    QPoint CornerPlace() const;
    void SetBoardFrame(std::function<QRect()> boardFrame) { m_boardFrame = std::move(boardFrame); }

    // The top left of the panel's frame: at the corner of screen, or where frame now is,
    // pushed off the board when only the frame (not the inside, client) lies under it, and
    // then kept within the screen.
    static QPoint FramePlace(const QRect &frame, const QRect &client, const QRect &board,
                             const QRect &screen, bool atCorner);
    // The top left of a frame that lies on screen and off board, below it, else to its right,
    // else to its left, else above it; none when the screen has no such room.
    static std::optional<QPoint> ClearPlace(const QRect &frame, const QRect &board,
                                            const QRect &screen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void request(bool atCorner, bool clearOfEnlarged = false);
    void apply();

    QWidget &m_panel;
    std::function<QRect()> m_boardFrame;
    bool m_pending = false;
    bool m_atCorner = false;
    bool m_clearOfEnlarged = false;
    bool m_watching = false;
    std::optional<QPoint> m_chosen;
};

} // namespace fb
